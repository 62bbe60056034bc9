<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written from left to right, &quot;RTL&quot; for one written from right to left, such as Arabic and Hebrew.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>desktop</name>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>The Tumblex v%1</source>
        <translation>The Tumblex v%1</translation>
    </message>
    <message>
        <source>By the Tumblex team</source>
        <translation>Команда Tumblex</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>Про програму The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translatorcomment>&quot;Кількість кубиків&quot;, as the messages say, is wider than the caption&apos;s box.</translatorcomment>
        <translation>Число кубиків</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translatorcomment>&quot;Кількість граней&quot;, as the messages say, is wider than the caption&apos;s box.</translatorcomment>
        <translation>Число граней</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>Модиф. кубика</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>Модифікатор суми</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>Кинути</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>Половина суми</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>1/2</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>1/4 суми</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Про програму</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>Сума %1, половина %2, чверть %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>Введіть кількість кубиків для кидка.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>Кількість кубиків не може перевищувати 32767.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>Введіть кількість граней кубиків.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>Кількість граней кубиків не може перевищувати 32767.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>Модифікатор кубика має бути в межах від -32768 до 32767.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>Модифікатор суми має бути в межах від -32768 до 32767.</translation>
    </message>
</context>
</TS>
