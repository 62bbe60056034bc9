#include "memory_form.h"
#include "roll/random_source.h"
#include "roll/roll_command.h"

#include <QTest>

#include <cmath>
#include <limits>

class TestRoll : public QObject
{
    Q_OBJECT

private slots:
    void normalisesAndRolls_data();
    void normalisesAndRolls();
    void resultsOfFixedTotals_data();
    void resultsOfFixedTotals();
    void writesInOrder_data();
    void writesInOrder();
    void refusesModifierOutOfRange_data();
    void refusesModifierOutOfRange();
    void dieFaceAtBothEnds_data();
    void dieFaceAtBothEnds();
    void largestRollDoesNotOverflow();
    void mebibyteEntries_data();
    void mebibyteEntries();
    void rollTotalAddsModifiers();

private:
    roll::RandomSource random;
};

namespace {

const float largestBelowOne = std::nextafter(1.0F, 0.0F);

void Fill(MemoryForm& form, const QString& num, const QString& sides, const QString& dieMod,
          const QString& rollMod)
{
    form.set("txtNum", num.toStdString());
    form.set("txtSides", sides.toStdString());
    form.set("txtDieMod", dieMod.toStdString());
    form.set("txtRollMod", rollMod.toStdString());
}

long long Caption(const MemoryForm& form, std::string_view name)
{
    return std::stoll(form.get(name));
}

} // namespace

void TestRoll::normalisesAndRolls_data()
{
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<QString>("dieMod");
    QTest::addColumn<QString>("rollMod");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<qint64>("lowest");
    QTest::addColumn<qint64>("highest");

    QTest::newRow("3d6, empty modifiers") << "3" << "6" << "" << "" << QStringList{"3", "6", "0", "0"} << 3LL << 18LL;
    QTest::newRow("2.5 dice roll 2") << "2.5" << "6" << "" << "" << QStringList{"2", "6", "0", "0"} << 2LL << 12LL;
    QTest::newRow("3.5 dice roll 4") << "3.5" << "6" << "" << "" << QStringList{"4", "6", "0", "0"} << 4LL << 24LL;
    QTest::newRow("7.0 shows 7") << "7.0" << "1" << "" << "" << QStringList{"7", "1", "0", "0"} << 7LL << 7LL;
    QTest::newRow("0.4 dice roll none") << "0.4" << "6" << "" << "3" << QStringList{"0", "6", "0", "3"} << 3LL << 3LL;
    QTest::newRow("0.5 sides show 1") << "4" << "0.5" << "" << "" << QStringList{"4", "0", "0", "0"} << 4LL << 4LL;
    QTest::newRow("die modifier -1") << "3" << "6" << "-1" << "" << QStringList{"3", "6", "-1", "0"} << 0LL << 15LL;
    QTest::newRow("total modifier once") << "20" << "1" << "" << "10" << QStringList{"20", "1", "0", "10"} << 30LL << 30LL;
    QTest::newRow("letters in modifiers") << "2" << "6" << "abc" << "x1" << QStringList{"2", "6", "0", "0"} << 2LL << 12LL;
    QTest::newRow("blanks in modifiers") << "2" << "6" << "  " << "\t" << QStringList{"2", "6", "0", "0"} << 2LL << 12LL;
    QTest::newRow("modifier fractions") << "1" << "1" << "-2.5" << "1e2" << QStringList{"1", "1", "-2", "100"} << 99LL << 99LL;
    QTest::newRow("native digits written back in ASCII") << "٣" << "۱" << "－１" << "२.५"
                                                      << QStringList{"3", "1", "-1", "2"} << 2LL << 2LL;
    QTest::newRow("largest roll") << "32767" << "32767" << "32767" << "32767"
                                  << QStringList{"32767", "32767", "32767", "32767"}
                                  << 32767LL * 32768 + 32767 << 32767LL * 65534 + 32767;
    QTest::newRow("most negative roll") << "32767" << "32767" << "-32768" << "-32768"
                                        << QStringList{"32767", "32767", "-32768", "-32768"}
                                        << -32767LL * 32767 - 32768 << -32768LL;
}

void TestRoll::normalisesAndRolls()
{
    QFETCH(QString, num);
    QFETCH(QString, sides);
    QFETCH(QString, dieMod);
    QFETCH(QString, rollMod);
    QFETCH(QStringList, written);
    QFETCH(qint64, lowest);
    QFETCH(qint64, highest);

    for (int attempt = 0; attempt < 20; ++attempt) {
        MemoryForm form;
        Fill(form, num, sides, dieMod, rollMod);
        roll::cmdRoll_Click(form, random);

        QVERIFY(form.messages.empty());
        const QStringList entries{QString::fromStdString(form.get("txtNum")),
                                  QString::fromStdString(form.get("txtSides")),
                                  QString::fromStdString(form.get("txtDieMod")),
                                  QString::fromStdString(form.get("txtRollMod"))};
        QCOMPARE(entries, written);
        const long long total = Caption(form, "lblTotal");
        QVERIFY2(total >= lowest && total <= highest, form.get("lblTotal").c_str());
        QCOMPARE(Caption(form, "lblHalf"), static_cast<long long>(std::floor(static_cast<double>(total) / 2.0)));
        QCOMPARE(Caption(form, "lblQuarter"), static_cast<long long>(std::floor(static_cast<double>(total) / 4.0)));
    }
}

void TestRoll::resultsOfFixedTotals_data()
{
    QTest::addColumn<QString>("rollMod");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("-5") << "-5" << QStringList{"-5", "-3", "-2"};
    QTest::newRow("-1") << "-1" << QStringList{"-1", "-1", "-1"};
    QTest::newRow("1") << "1" << QStringList{"1", "0", "0"};
    QTest::newRow("7") << "7" << QStringList{"7", "3", "1"};
    QTest::newRow("-7") << "-7" << QStringList{"-7", "-4", "-2"};
    QTest::newRow("-8") << "-8" << QStringList{"-8", "-4", "-2"};
    QTest::newRow("0") << "0" << QStringList{"0", "0", "0"};
}

void TestRoll::resultsOfFixedTotals()
{
    QFETCH(QString, rollMod);
    QFETCH(QStringList, captions);

    // 0.4 dice round to none, so the total is the total modifier.
    MemoryForm form;
    Fill(form, "0.4", "6", "", rollMod);
    roll::cmdRoll_Click(form, random);
    const QStringList shown{QString::fromStdString(form.get("lblTotal")),
                            QString::fromStdString(form.get("lblHalf")),
                            QString::fromStdString(form.get("lblQuarter"))};
    QCOMPARE(shown, captions);
}

void TestRoll::writesInOrder_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("empty modifiers set to 0, nothing else rewritten")
        << QStringList{"1", "1", "", ""} << QStringList{"set txtDieMod=0", "set txtRollMod=0"};
    QTest::newRow("every entry normalised")
        << QStringList{"2.5", "07", "abc", "1e1"}
        << QStringList{"set txtNum=2", "set txtSides=7", "set txtDieMod=0", "set txtRollMod=10"};
    QTest::newRow("only the entry that changes") << QStringList{"3", "6.0", "-1", "2"}
                                                 << QStringList{"set txtSides=6"};
    QTest::newRow("all already normal") << QStringList{"1", "1", "0", "0"} << QStringList{};
}

void TestRoll::writesInOrder()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, writes);
    MemoryForm form;
    Fill(form, entries[0], entries[1], entries[2], entries[3]);
    roll::cmdRoll_Click(form, random);
    QStringList events;
    for (const std::string& event : form.events)
        events << QString::fromStdString(event);
    const QStringList captions = events.filter(QStringLiteral("caption "));
    QCOMPARE(events.mid(0, events.size() - captions.size()), writes);
    QCOMPARE(captions.size(), 3);
    QVERIFY(captions[0].startsWith(QStringLiteral("caption lblTotal=")));
    QVERIFY(captions[1].startsWith(QStringLiteral("caption lblHalf=")));
    QVERIFY(captions[2].startsWith(QStringLiteral("caption lblQuarter=")));
}

void TestRoll::refusesModifierOutOfRange_data()
{
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("dieMod");
    QTest::addColumn<QString>("rollMod");
    QTest::addColumn<QString>("rejected");
    QTest::addColumn<QString>("message");

    const QString die = "The die modification must be between -32768 and 32767.";
    const QString total = "The total modification must be between -32768 and 32767.";
    QTest::newRow("die 32768") << "3" << "32768" << "" << "txtDieMod" << die;
    QTest::newRow("die 32767.5 rounds out") << "3" << "32767.5" << "" << "txtDieMod" << die;
    QTest::newRow("die -32769") << "3" << "-32769" << "1" << "txtDieMod" << die;
    QTest::newRow("die beyond double") << "3" << "-1e400" << "" << "txtDieMod" << die;
    QTest::newRow("die with exponent 3e9") << "3" << "1e3000000000" << "" << "txtDieMod" << die;
    QTest::newRow("total with exponent 2^31") << "3" << "" << "-1e2147483648" << "txtRollMod" << total;
    QTest::newRow("total 40000") << "3" << "" << "40000" << "txtRollMod" << total;
    QTest::newRow("total -32768.6") << "3" << "2" << "-32768.6" << "txtRollMod" << total;
    QTest::newRow("both: die first") << "3" << "1e9" << "1e9" << "txtDieMod" << die;
    QTest::newRow("dice check comes first") << "0" << "1e9" << "1e9" << "txtNum"
                                            << "Enter the number of dice to roll.";
}

void TestRoll::refusesModifierOutOfRange()
{
    QFETCH(QString, num);
    QFETCH(QString, dieMod);
    QFETCH(QString, rollMod);
    QFETCH(QString, rejected);
    QFETCH(QString, message);

    MemoryForm form;
    Fill(form, num, "6", dieMod, rollMod);
    form.set("lblTotal", "9");
    form.set("lblHalf", "4");
    form.set("lblQuarter", "2");
    auto expected = form.texts;
    expected[rejected.toStdString()] = "";

    roll::cmdRoll_Click(form, random);

    QCOMPARE(form.messages, std::vector<std::string>{message.toStdString()});
    QCOMPARE(QString::fromStdString(form.focused), rejected);
    // Nothing else changed: no empty modifier became "0", no result moved.
    QCOMPARE(form.texts, expected);
}

void TestRoll::dieFaceAtBothEnds_data()
{
    QTest::addColumn<int>("sides");
    for (int sides : {1, 2, 6, 20, 100, 32766, 32767})
        QTest::addRow("%d sides", sides) << sides;
}

void TestRoll::dieFaceAtBothEnds()
{
    QFETCH(int, sides);
    const auto s = static_cast<std::int16_t>(sides);
    QCOMPARE(roll::DieFace(s, 0.0F), 1);
    QCOMPARE(roll::DieFace(s, largestBelowOne), sides);
    QCOMPARE(roll::DieFace(0, 0.0F), 1);
    QCOMPARE(roll::DieFace(0, largestBelowOne), 1);
}

void TestRoll::largestRollDoesNotOverflow()
{
    const std::int32_t highest = roll::RollTotal(32767, 32767, 32767, 32767, [] { return largestBelowOne; });
    QCOMPARE(highest, 2147385345);
    const std::int32_t lowest = roll::RollTotal(32767, 32767, -32768, -32768, [] { return 0.0F; });
    QCOMPARE(lowest, -32767 * 32767 - 32768);
}

void TestRoll::rollTotalAddsModifiers()
{
    // Faces 1, 4 and 6 of a six-sided die, each plus 2, plus 10 once.
    const float values[] = {0.0F, 0.5F, largestBelowOne};
    int drawn = 0;
    const auto total = roll::RollTotal(3, 6, 2, 10, [&] { return values[drawn++]; });
    QCOMPARE(drawn, 3);
    QCOMPARE(total, 1 + 4 + 6 + 3 * 2 + 10);
    QCOMPARE(roll::RollTotal(0, 6, 5, -7, [&] { return values[drawn++]; }), -7);
    QCOMPARE(drawn, 3);
}

void TestRoll::mebibyteEntries_data()
{
    QTest::addColumn<QByteArrayList>("entries");
    // The entries after the roll, or the message of the refusal.
    QTest::addColumn<QByteArrayList>("written");
    QTest::addColumn<QByteArray>("message");

    const qsizetype mebibyte = 1 << 20;
    const QByteArray blanks(mebibyte, ' ');
    const QByteArray letters(mebibyte, 'x');
    const QByteArray digits(mebibyte, '7');
    const QByteArray zeros(mebibyte, '0');

    QTest::newRow("blanks, then a number") << QByteArrayList{blanks + "3", blanks + "1", blanks, blanks + "-2"}
                                           << QByteArrayList{"3", "1", "0", "-2"} << QByteArray();
    QTest::newRow("a number, then junk") << QByteArrayList{"2" + letters, "1" + letters, "1" + letters, "5" + letters}
                                         << QByteArrayList{"2", "1", "1", "5"} << QByteArray();
    QTest::newRow("long fractions") << QByteArrayList{"1." + digits, "1", "0." + digits, "-0." + zeros + "1"}
                                    << QByteArrayList{"2", "1", "1", "0"} << QByteArray();
    QTest::newRow("leading zeros") << QByteArrayList{zeros + "4", zeros + "1", zeros, zeros + "9"}
                                   << QByteArrayList{"4", "1", "0", "9"} << QByteArray();
    QTest::newRow("letters for dice") << QByteArrayList{letters, "6", "", ""} << QByteArrayList{}
                                      << QByteArray("Enter the number of dice to roll.");
    QTest::newRow("digits for dice") << QByteArrayList{digits, "6", "", ""} << QByteArrayList{}
                                     << QByteArray("The number of dice must not exceed 32767.");
    QTest::newRow("digits for sides") << QByteArrayList{"1", digits, "", ""} << QByteArrayList{}
                                      << QByteArray("The number of sides on the dice must not exceed 32767.");
    QTest::newRow("digits for a modifier") << QByteArrayList{"1", "1", "-" + digits, ""} << QByteArrayList{}
                                           << QByteArray("The die modification must be between -32768 and 32767.");
}

void TestRoll::mebibyteEntries()
{
    QFETCH(QByteArrayList, entries);
    QFETCH(QByteArrayList, written);
    QFETCH(QByteArray, message);

    MemoryForm form;
    const char* names[] = {"txtNum", "txtSides", "txtDieMod", "txtRollMod"};
    for (int i = 0; i < 4; ++i)
        form.set(names[i], entries[i].toStdString());
    roll::cmdRoll_Click(form, random);

    if (!message.isEmpty()) {
        QCOMPARE(form.messages, std::vector<std::string>{message.toStdString()});
        return;
    }
    QVERIFY(form.messages.empty());
    for (int i = 0; i < 4; ++i)
        QCOMPARE(QByteArray::fromStdString(form.get(names[i])), written[i]);
    const long long total = Caption(form, "lblTotal");
    const long long dice = written[0].toLongLong();
    const long long dieMod = written[2].toLongLong();
    const long long totalMod = written[3].toLongLong();
    const long long sides = std::max(1LL, written[1].toLongLong());
    QVERIFY(total >= dice * (1 + dieMod) + totalMod && total <= dice * (sides + dieMod) + totalMod);
}

QTEST_APPLESS_MAIN(TestRoll)
#include "test_roll.moc"
