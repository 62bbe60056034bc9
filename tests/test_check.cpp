#include "memory_form.h"
#include "roll/modErrorCheck.h"

#include <QTest>

class TestCheck : public QObject
{
    Q_OBJECT

private slots:
    void checkForErrors_data();
    void checkForErrors();
    void rejectionOrder();
};

namespace {
const QString noDice = "Enter the number of dice to roll.";
const QString tooManyDice = "The number of dice must not exceed 32767.";
const QString noSides = "Enter the number of sides on the dice.";
const QString tooManySides = "The number of sides on the dice must not exceed 32767.";
} // namespace

void TestCheck::checkForErrors_data()
{
    QTest::addColumn<QString>("num");
    QTest::addColumn<QString>("sides");
    QTest::addColumn<QString>("dieMod");
    QTest::addColumn<QString>("rollMod");
    // The rejected entry and its message; both empty when the check passes.
    QTest::addColumn<QString>("rejected");
    QTest::addColumn<QString>("message");

    QTest::newRow("all empty") << "" << "" << "" << "" << "txtNum" << noDice;
    QTest::newRow("no dice, sides kept") << "" << "6" << "" << "" << "txtNum" << noDice;
    QTest::newRow("zero dice") << "0" << "6" << "" << "" << "txtNum" << noDice;
    QTest::newRow("negative dice") << "-3" << "6" << "" << "" << "txtNum" << noDice;
    QTest::newRow("letters for dice") << "abc" << "6" << "" << "" << "txtNum" << noDice;
    QTest::newRow("blanks for dice") << "   " << "6" << "" << "" << "txtNum" << noDice;
    QTest::newRow("NaN-looking dice") << "nan" << "6" << "" << "" << "txtNum" << noDice;
    QTest::newRow("0.3 dice pass") << "0.3" << "6" << "" << "" << "" << "";
    QTest::newRow("32767 dice pass") << "32767" << "6" << "" << "" << "" << "";
    QTest::newRow("32767.2 dice") << "32767.2" << "6" << "" << "" << "txtNum" << tooManyDice;
    QTest::newRow("32768 dice") << "32768" << "6" << "" << "" << "txtNum" << tooManyDice;
    QTest::newRow("dice beyond double") << "1e999" << "6" << "" << "" << "txtNum" << tooManyDice;
    // Exponents beyond 32 bits: too many dice, or a fraction too small for any.
    QTest::newRow("dice with exponent 2^31") << "1e2147483648" << "6" << "" << "" << "txtNum" << tooManyDice;
    QTest::newRow("dice with exponent -3e9") << "1e-3000000000" << "6" << "" << "" << "txtNum" << noDice;
    QTest::newRow("sides with exponent 3e9") << "1" << "1e3000000000" << "" << "" << "txtSides" << tooManySides;
    QTest::newRow("no sides") << "5" << "" << "" << "" << "txtSides" << noSides;
    QTest::newRow("negative sides") << "5" << "-1" << "" << "" << "txtSides" << noSides;
    QTest::newRow("too many sides") << "5" << "99999999999" << "" << "" << "txtSides" << tooManySides;
    QTest::newRow("32767.5 sides") << "5" << "32767.5" << "" << "" << "txtSides" << tooManySides;
    QTest::newRow("both bad: dice first") << "0" << "0" << "" << "" << "txtNum" << noDice;
    QTest::newRow("too many of both") << "40000" << "40000" << "" << "" << "txtNum" << tooManyDice;
    QTest::newRow("modifiers not examined") << "3" << "6" << "abc" << "1e99" << "" << "";
    QTest::newRow("fractional sides pass") << "1" << "0.5" << "" << "" << "" << "";
    QTest::newRow("native digits pass") << "٣" << "６" << "" << "" << "" << "";
    QTest::newRow("native minus refused") << "−３" << "6" << "" << "" << "txtNum" << noDice;
    QTest::newRow("too many native dice") << "３２７６８" << "6" << "" << "" << "txtNum" << tooManyDice;
    QTest::newRow("too many Devanagari sides") << "1" << "४००००" << "" << "" << "txtSides" << tooManySides;
}

void TestCheck::checkForErrors()
{
    QFETCH(QString, num);
    QFETCH(QString, sides);
    QFETCH(QString, dieMod);
    QFETCH(QString, rollMod);
    QFETCH(QString, rejected);
    QFETCH(QString, message);

    MemoryForm form;
    form.set("txtNum", num.toStdString());
    form.set("txtSides", sides.toStdString());
    form.set("txtDieMod", dieMod.toStdString());
    form.set("txtRollMod", rollMod.toStdString());
    form.set("lblTotal", "12");
    auto expected = form.texts;

    const auto status = modErrorCheck::CheckForErrors(form);

    if (rejected.isEmpty()) {
        QCOMPARE(status, 0);
        QVERIFY(form.events.empty());
    } else {
        QCOMPARE(status, 1);
        QCOMPARE(form.messages.size(), size_t(1));
        QCOMPARE(QString::fromStdString(form.messages.front()), message);
        QCOMPARE(QString::fromStdString(form.focused), rejected);
        expected[rejected.toStdString()] = "";
    }
    // Only the rejected entry changes; everything else stays as it was.
    QCOMPARE(form.texts, expected);
}

void TestCheck::rejectionOrder()
{
    MemoryForm form;
    form.set("txtNum", "2");
    form.set("txtSides", "x");
    modErrorCheck::CheckForErrors(form);
    const std::vector<std::string> expected{
        "message Enter the number of sides on the dice.", "set txtSides=", "focus txtSides"};
    QCOMPARE(form.events, expected);
}

QTEST_APPLESS_MAIN(TestCheck)
#include "test_check.moc"
