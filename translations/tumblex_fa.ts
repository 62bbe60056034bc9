<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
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
        <translation>بستن</translation>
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
        <translation>از گروه Tumblex</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>درباره The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>تعداد تاس‌ها</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>تعداد وجه‌ها</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>تغییر هر تاس</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>تغییر مجموع</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>ریختن تاس</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>مجموع</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>نصف مجموع</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>نصف</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>ربع مجموع</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>ربع</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;پرونده</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;درباره</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>مجموع %1، نصف %2، ربع %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>تعداد تاس‌هایی را که می‌خواهید بریزید وارد کنید.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>تعداد تاس‌ها نباید از 32767 بیشتر باشد.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>تعداد وجه‌های تاس‌ها را وارد کنید.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>تعداد وجه‌های تاس‌ها نباید از 32767 بیشتر باشد.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translatorcomment>A left-to-right mark (U+200E) stands before -32768, so that its minus sign stays on its left in a right-to-left line.</translatorcomment>
        <translation>تغییر هر تاس باید بین ‎-32768 و 32767 باشد.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translatorcomment>A left-to-right mark (U+200E) stands before -32768, so that its minus sign stays on its left in a right-to-left line.</translatorcomment>
        <translation>تغییر مجموع باید بین ‎-32768 و 32767 باشد.</translation>
    </message>
</context>
</TS>
