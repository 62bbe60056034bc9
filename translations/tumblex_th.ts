<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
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
        <translation>ปิด</translation>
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
        <translation>โดยทีม Tumblex</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>เกี่ยวกับ The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>จำนวนลูกเต๋า</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>จำนวนหน้า</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>ตัวปรับต่อลูก</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>ตัวปรับผลรวม</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>ทอยลูกเต๋า</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>ผลรวม</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>ครึ่งหนึ่งของผลรวม</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>ครึ่ง</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>หนึ่งในสี่ของผลรวม</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>หนึ่งในสี่</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ไฟล์(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>เกี่ยวกับ(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ออก(&amp;X)</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>ผลรวม %1, ครึ่ง %2, หนึ่งในสี่ %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>โปรดป้อนจำนวนลูกเต๋าที่จะทอย</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>จำนวนลูกเต๋าต้องไม่เกิน 32767</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>โปรดป้อนจำนวนหน้าของลูกเต๋า</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>จำนวนหน้าของลูกเต๋าต้องไม่เกิน 32767</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>ตัวปรับต่อลูกต้องอยู่ระหว่าง -32768 ถึง 32767</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>ตัวปรับผลรวมต้องอยู่ระหว่าง -32768 ถึง 32767</translation>
    </message>
</context>
</TS>
