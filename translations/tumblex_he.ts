<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written from left to right, &quot;RTL&quot; for one written from right to left, such as Arabic and Hebrew.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>desktop</name>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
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
        <translation>מאת צוות Tumblex</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>אודות The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>מספר קוביות</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>מספר פאות</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>תוספת לקובייה</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>תוספת לסכום</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>הטלת קוביות</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>סכום</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>חצי מהסכום</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>חצי</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>רבע מהסכום</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>רבע</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;אודות</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>סכום %1, חצי %2, רבע %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>יש להזין את מספר הקוביות להטלה.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>מספר הקוביות לא יכול לעלות על 32767.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>יש להזין את מספר הפאות של הקוביות.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>מספר הפאות של הקוביות לא יכול לעלות על 32767.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translatorcomment>A left-to-right mark (U+200E) stands before -32768, so that its minus sign stays on its left in a right-to-left line.</translatorcomment>
        <translation>התוספת לקובייה חייבת להיות בין ‎-32768 ל־32767.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translatorcomment>A left-to-right mark (U+200E) stands before -32768, so that its minus sign stays on its left in a right-to-left line.</translatorcomment>
        <translation>התוספת לסכום חייבת להיות בין ‎-32768 ל־32767.</translation>
    </message>
</context>
</TS>
