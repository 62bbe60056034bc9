#include "roll/number.h"

#include <QTest>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// A double by its bits, beside its value written in full: the reading of a
// number is exact, so every row is compared bit for bit, the sign of zero
// included (QCOMPARE on doubles forgives small differences, and takes tiny
// values for 0).
QString Exactly(double value)
{
    return QStringLiteral("%1 (%2)")
        .arg(value, 0, 'g', 17)
        .arg(std::bit_cast<std::uint64_t>(value), 16, 16, QLatin1Char('0'));
}

double Read(const QByteArray& text)
{
    return roll::ReadNumber(std::string_view(text.constData(), size_t(text.size())));
}

} // namespace

class TestNumber : public QObject
{
    Q_OBJECT

private slots:
    void readNumber_data();
    void readNumber();
    void readNumberBeyondDouble_data();
    void readNumberBeyondDouble();
    void readNumberIgnoresLocale();
    void readNumberOfHugeTexts();
    void toWhole16_data();
    void toWhole16();
    void numberAsText_data();
    void numberAsText();
    void floorDiv_data();
    void floorDiv();
};

void TestNumber::readNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("integer") << QByteArray("17") << 17.0;
    QTest::newRow("negative") << QByteArray("-3") << -3.0;
    QTest::newRow("plus sign") << QByteArray("+4") << 4.0;
    QTest::newRow("fraction") << QByteArray("2.5") << 2.5;
    QTest::newRow("leading point") << QByteArray(".5") << 0.5;
    QTest::newRow("trailing point") << QByteArray("5.") << 5.0;
    QTest::newRow("negative leading point") << QByteArray("-.25") << -0.25;
    QTest::newRow("exponent") << QByteArray("1e3") << 1000.0;
    QTest::newRow("upper exponent") << QByteArray("2.5E-1") << 0.25;
    QTest::newRow("signed exponent") << QByteArray("3e+2") << 300.0;
    QTest::newRow("exponent without digits") << QByteArray("7e") << 7.0;
    QTest::newRow("exponent sign without digits") << QByteArray("7e-x") << 7.0;
    QTest::newRow("leading blanks") << QByteArray(" \t 12") << 12.0;
    QTest::newRow("trailing junk") << QByteArray("12abc") << 12.0;
    QTest::newRow("stops at second point") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("stops at blank inside") << QByteArray("1 2") << 1.0;
    QTest::newRow("stops at comma") << QByteArray("3,5") << 3.0;
    QTest::newRow("letters") << QByteArray("abc") << 0.0;
    QTest::newRow("only blanks") << QByteArray("   ") << 0.0;
    QTest::newRow("lone point") << QByteArray(".") << 0.0;
    QTest::newRow("lone sign") << QByteArray("-") << 0.0;
    QTest::newRow("sign then blank") << QByteArray("- 5") << 0.0;
    QTest::newRow("double sign") << QByteArray("--5") << 0.0;
    QTest::newRow("hexadecimal") << QByteArray("0x1A") << 0.0;
    QTest::newRow("inf") << QByteArray("inf") << 0.0;
    QTest::newRow("infinity") << QByteArray("-Infinity") << 0.0;
    QTest::newRow("nan") << QByteArray("nan") << 0.0;
    // What keyboards and input methods of other scripts type.
    QTest::newRow("full-width digits") << QByteArray("１２") << 12.0;
    QTest::newRow("full-width point and minus") << QByteArray("－１２．５") << -12.5;
    QTest::newRow("full-width plus") << QByteArray("＋７") << 7.0;
    QTest::newRow("Arabic-Indic digits") << QByteArray("٣٦") << 36.0;
    QTest::newRow("Arabic decimal separator") << QByteArray("٢٫٥") << 2.5;
    QTest::newRow("Arabic-Indic with ASCII minus") << QByteArray("-٤") << -4.0;
    QTest::newRow("Persian digits") << QByteArray("۱۲۰") << 120.0;
    QTest::newRow("Persian with the Arabic separator") << QByteArray("۴٫۵") << 4.5;
    QTest::newRow("Devanagari digits") << QByteArray("४२") << 42.0;
    QTest::newRow("minus sign") << QByteArray("−3") << -3.0;
    QTest::newRow("blanks, then native digits") << QByteArray("  ٣") << 3.0;
    QTest::newRow("native digits with an exponent") << QByteArray("２e２") << 200.0;
    QTest::newRow("scripts mixed") << QByteArray("3٥") << 35.0;
    QTest::newRow("native digits beyond 16 bits") << QByteArray("３２７６８") << 32768.0;
    QTest::newRow("stops at a letter after native digits") << QByteArray("٣x٤") << 3.0;
    QTest::newRow("stops at the Arabic thousands separator") << QByteArray("٣٬٥") << 3.0;
    QTest::newRow("stops at an ideographic space") << QByteArray("３　４") << 3.0;
    QTest::newRow("stops at a second native point") << QByteArray("１．２．３") << 1.2;
    QTest::newRow("Bengali digits are not read") << QByteArray("৩") << 0.0;
    QTest::newRow("full-width exponent is not read") << QByteArray("１ｅ３") << 1.0;
    QTest::newRow("full-width minus twice") << QByteArray("－－５") << 0.0;
    // Only well-formed UTF-8 counts: no byte sequence but the right one.
    QTest::newRow("overlong ASCII digit") << QByteArray("\xc0\xb3") << 0.0;
    QTest::newRow("overlong Arabic-Indic digit") << QByteArray("\xe0\x99\xa3") << 0.0;
    QTest::newRow("cut-off Arabic-Indic digit") << QByteArray("\xd9") << 0.0;
    QTest::newRow("cut-off full-width digit after digits") << QByteArray("5\xef\xbc") << 5.0;
    QTest::newRow("continuation byte alone") << QByteArray("\xa3") << 0.0;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << 0.0;
    QTest::newRow("leading zeros") << QByteArray("000042") << 42.0;
    QTest::newRow("long mantissa") << QByteArray("123456789012345678901234567890") << 1.2345678901234568e29;
    QTest::newRow("below double range") << QByteArray("1e-400") << 0.0;
    QTest::newRow("tiny with many zeros") << QByteArray("0.") + QByteArray(400, '0') + "1e300" << 1e-101;
    QTest::newRow("big mantissa, exponent back in range") << QByteArray("1") + QByteArray(400, '0') + "e-100" << 1e300;
    QTest::newRow("just below halfway") << QByteArray("0.49999999999999994") << 0.49999999999999994;
    QTest::newRow("halfway between two doubles, to even") << QByteArray("9007199254740993") << 9007199254740992.0;
    QTest::newRow("smallest subnormal") << QByteArray("4.9406564584124654e-324") << 0x1p-1074;
    QTest::newRow("below half the smallest subnormal") << QByteArray("2e-324") << 0.0;
    QTest::newRow("negative zero") << QByteArray("-0") << -0.0;
    QTest::newRow("negative, below double range") << QByteArray("-1e-400") << -0.0;
}

void TestNumber::readNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    QCOMPARE(Exactly(Read(text)), Exactly(expected));
}

void TestNumber::readNumberBeyondDouble_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");
    const double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("huge exponent") << QByteArray("1e400") << inf;
    QTest::newRow("negative huge exponent") << QByteArray("-1e400") << -inf;
    QTest::newRow("many digits") << QByteArray(400, '9') << inf;
    QTest::newRow("exponent digits beyond 64 bits") << QByteArray("1e99999999999999999999999") << inf;
    QTest::newRow("big mantissa small exponent") << QByteArray("1") + QByteArray(400, '0') + "e-50" << inf;
    QTest::newRow("small fraction big exponent") << QByteArray("0.000001e315") << inf;
    // Exponents beyond 32 bits, which a 32-bit long would wrap.
    QTest::newRow("exponent of 2^31") << QByteArray("1e2147483648") << inf;
    QTest::newRow("exponent of 3e9") << QByteArray("1e3000000000") << inf;
    QTest::newRow("exponent of 2^32") << QByteArray("1e4294967296") << inf;
    QTest::newRow("negative, exponent of 2^31") << QByteArray("-1e2147483648") << -inf;
    QTest::newRow("exponent of -3e9") << QByteArray("1e-3000000000") << 0.0;
    QTest::newRow("exponent of -(2^31 + 1)") << QByteArray("1e-2147483649") << 0.0;
    QTest::newRow("exponent of -2^32") << QByteArray("1e-4294967296") << 0.0;
}

void TestNumber::readNumberBeyondDouble()
{
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    QCOMPARE(Exactly(Read(text)), Exactly(expected));
}

void TestNumber::readNumberIgnoresLocale()
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    // Where such a locale is installed, strtod would read "2.5" as 2.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C"}) {
        if (std::setlocale(LC_NUMERIC, name) == nullptr)
            continue;
        QCOMPARE(Exactly(roll::ReadNumber("2.5")), Exactly(2.5));
        QCOMPARE(Exactly(roll::ReadNumber("2,5")), Exactly(2.0));
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

void TestNumber::readNumberOfHugeTexts()
{
    QCOMPARE(Exactly(roll::ReadNumber(std::string(1 << 20, ' ') + "٥")), Exactly(5.0));
    std::string fullWidth;
    for (int i = 0; i < 1 << 18; ++i)
        fullWidth += "７";
    QCOMPARE(Exactly(roll::ReadNumber(fullWidth)), Exactly(std::numeric_limits<double>::infinity()));
    QCOMPARE(Exactly(roll::ReadNumber("０．" + fullWidth)), Exactly(0.7777777777777778));
    const std::string mebibyte(1 << 20, '7');
    QCOMPARE(Exactly(roll::ReadNumber(std::string(1 << 20, ' ') + "5")), Exactly(5.0));
    QCOMPARE(Exactly(roll::ReadNumber("3" + std::string(1 << 20, 'x'))), Exactly(3.0));
    QCOMPARE(Exactly(roll::ReadNumber(mebibyte)), Exactly(std::numeric_limits<double>::infinity()));
    QCOMPARE(Exactly(roll::ReadNumber("0." + mebibyte)), Exactly(0.7777777777777778));
    QCOMPARE(Exactly(roll::ReadNumber("0." + std::string(1 << 20, '0') + "1")), Exactly(0.0));
    QCOMPARE(Exactly(roll::ReadNumber("1e" + std::string(1 << 20, '0') + "2")), Exactly(100.0));
    QVERIFY(!std::isnan(roll::ReadNumber(mebibyte + "e-" + mebibyte)));
}

void TestNumber::toWhole16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("expected");

    QTest::newRow("zero") << 0.0 << true << 0;
    QTest::newRow("negative zero") << -0.0 << true << 0;
    QTest::newRow("2.5 to even") << 2.5 << true << 2;
    QTest::newRow("3.5 to even") << 3.5 << true << 4;
    QTest::newRow("-2.5 to even") << -2.5 << true << -2;
    QTest::newRow("-3.5 to even") << -3.5 << true << -4;
    QTest::newRow("0.5 to even") << 0.5 << true << 0;
    QTest::newRow("1.5 to even") << 1.5 << true << 2;
    QTest::newRow("just below half") << 0.49999999999999994 << true << 0;
    QTest::newRow("just above half") << 2.5000000000000004 << true << 3;
    QTest::newRow("0.4") << 0.4 << true << 0;
    QTest::newRow("2.6") << 2.6 << true << 3;
    QTest::newRow("-2.6") << -2.6 << true << -3;
    QTest::newRow("largest") << 32767.0 << true << 32767;
    QTest::newRow("32767.4") << 32767.4 << true << 32767;
    QTest::newRow("32767.5 rounds out") << 32767.5 << false << 0;
    QTest::newRow("32768") << 32768.0 << false << 0;
    QTest::newRow("smallest") << -32768.0 << true << -32768;
    QTest::newRow("-32768.5 rounds in") << -32768.5 << true << -32768;
    QTest::newRow("-32768.6 rounds out") << -32768.6 << false << 0;
    QTest::newRow("-32769") << -32769.0 << false << 0;
    QTest::newRow("huge") << 1e300 << false << 0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << 0;
    QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity() << false << 0;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false << 0;
}

void TestNumber::toWhole16()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, expected);
    const auto whole = roll::ToWhole16(value);
    QCOMPARE(whole.has_value(), fits);
    if (fits)
        QCOMPARE(int(*whole), expected);
}

void TestNumber::numberAsText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("positive") << 17 << "17";
    QTest::newRow("negative") << -4 << "-4";
    QTest::newRow("no grouping") << 2147385345 << "2147385345";
    QTest::newRow("smallest long") << std::numeric_limits<int>::min() << "-2147483648";
}

void TestNumber::numberAsText()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(roll::NumberAsText(value)), expected);
}

void TestNumber::floorDiv_data()
{
    QTest::addColumn<int>("dividend");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<int>("expected");

    QTest::newRow("7/2") << 7 << 2 << 3;
    QTest::newRow("-7/2") << -7 << 2 << -4;
    QTest::newRow("7/4") << 7 << 4 << 1;
    QTest::newRow("-7/4") << -7 << 4 << -2;
    QTest::newRow("-5/2") << -5 << 2 << -3;
    QTest::newRow("-5/4") << -5 << 4 << -2;
    QTest::newRow("-1/2") << -1 << 2 << -1;
    QTest::newRow("-1/4") << -1 << 4 << -1;
    QTest::newRow("1/2") << 1 << 2 << 0;
    QTest::newRow("-8/4 exact") << -8 << 4 << -2;
    QTest::newRow("smallest long") << std::numeric_limits<int>::min() << 4 << -536870912;
}

void TestNumber::floorDiv()
{
    QFETCH(int, dividend);
    QFETCH(int, divisor);
    QFETCH(int, expected);
    QCOMPARE(roll::FloorDiv(dividend, divisor), expected);
    QCOMPARE(double(expected), std::floor(double(dividend) / divisor));
}

QTEST_APPLESS_MAIN(TestNumber)
#include "test_number.moc"
