<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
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
        <translation>Stäng</translation>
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
        <translation>Av Tumblex-teamet</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>Om The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>Antal tärningar</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Antal sidor</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>Mod. per tärning</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>Totalmodifierare</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>Slå tärningar</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>Halva summan</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translatorcomment>&quot;Hälften&quot;, as screen readers hear it after a roll, is wider than this box.</translatorcomment>
        <translation>Halva</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>1/4 av summan</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Fjärdedel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>Totalt %1, hälften %2, fjärdedel %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>Ange antalet tärningar att slå.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>Antalet tärningar får inte överstiga 32767.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>Ange antalet sidor på tärningarna.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>Antalet sidor på tärningarna får inte överstiga 32767.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>Modifieraren per tärning måste ligga mellan -32768 och 32767.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>Totalmodifieraren måste ligga mellan -32768 och 32767.</translation>
    </message>
</context>
</TS>
