<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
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
        <translation>關閉</translation>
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
        <translation>Tumblex 團隊製作</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>關於 The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>骰子數量</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>骰子面數</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>每骰調整值</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>總調整值</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>擲骰子</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>總計</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>總計的一半</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>一半</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>總計的四分之一</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>四分之一</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>總計為 %1，一半為 %2，四分之一為 %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>請輸入要擲的骰子數量。</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>骰子數量不得超過 32767。</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>請輸入骰子的面數。</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>骰子的面數不得超過 32767。</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>每骰調整值必須介於 -32768 到 32767 之間。</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>總調整值必須介於 -32768 到 32767 之間。</translation>
    </message>
</context>
</TS>
