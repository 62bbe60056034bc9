<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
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
        <translation>أغلق</translation>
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
        <translation>من فريق Tumblex</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>عن The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>عدد النرد</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>عدد الأوجه</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>تعديل كل نرد</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>تعديل المجموع</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>ارم النرد</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translatorcomment>المجموع, as the other texts have it, is wider than this box: مجموع without the article, as نصف and ربع are.</translatorcomment>
        <translation>مجموع</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>نصف المجموع</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>نصف</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>ربع المجموع</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>ربع</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;عن</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ا&amp;خرج</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>المجموع %1، النصف %2، الربع %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>أدخل عدد أحجار النرد المراد رميها.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>يجب ألا يتجاوز عدد أحجار النرد 32767.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>أدخل عدد أوجه حجر النرد.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>يجب ألا يتجاوز عدد أوجه حجر النرد 32767.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translatorcomment>A left-to-right mark (U+200E) stands before -32768, so that its minus sign stays on its left in a right-to-left line.</translatorcomment>
        <translation>يجب أن يكون تعديل كل نرد بين ‎-32768 و32767.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translatorcomment>A left-to-right mark (U+200E) stands before -32768, so that its minus sign stays on its left in a right-to-left line.</translatorcomment>
        <translation>يجب أن يكون تعديل المجموع بين ‎-32768 و32767.</translation>
    </message>
</context>
</TS>
