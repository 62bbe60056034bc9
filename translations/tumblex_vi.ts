<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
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
        <translation>Đóng</translation>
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
        <translation>Do nhóm Tumblex thực hiện</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>Giới thiệu về The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>Số xúc xắc</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Số mặt</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>Chỉnh mỗi viên</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>Điều chỉnh tổng</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>Gieo xúc xắc</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>Tổng</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>Nửa tổng</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>Nửa</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>Một phần tư tổng</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Phần tư</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Giới thiệu</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Thoát</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>Tổng %1, nửa %2, một phần tư %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>Vui lòng nhập số xúc xắc cần gieo.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>Số xúc xắc không được vượt quá 32767.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>Vui lòng nhập số mặt của xúc xắc.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>Số mặt của xúc xắc không được vượt quá 32767.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>Điều chỉnh mỗi viên xúc xắc phải nằm trong khoảng từ -32768 đến 32767.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>Điều chỉnh tổng phải nằm trong khoảng từ -32768 đến 32767.</translation>
    </message>
</context>
</TS>
