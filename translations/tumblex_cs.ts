<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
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
        <translation>Zavřít</translation>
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
        <translation>Autoři: tým Tumblex</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>O aplikaci The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>Počet kostek</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Počet stěn</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>Mod. na kostku</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>Modifikátor součtu</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>Hodit</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>Součet</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>Polovina součtu</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>1/2</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>1/4 součtu</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O aplikaci</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>Součet %1, polovina %2, čtvrtina %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>Zadejte počet kostek, kterými se má hodit.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>Počet kostek nesmí být větší než 32767.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>Zadejte počet stěn kostek.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>Počet stěn kostek nesmí být větší než 32767.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>Modifikátor na kostku musí být v rozsahu -32768 až 32767.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>Modifikátor součtu musí být v rozsahu -32768 až 32767.</translation>
    </message>
</context>
</TS>
