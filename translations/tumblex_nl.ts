<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Sluiten</translation>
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
        <translation>Door het Tumblex-team</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>Over The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>Dobbelstenen</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Aantal zijden</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>Mod. per steen</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>Totale modificator</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>Gooien</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>Helft van het totaal</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>Helft</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>1/4 van het totaal</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Kwart</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>Totaal %1, helft %2, kwart %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>Voer het aantal dobbelstenen in dat u wilt gooien.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>Het aantal dobbelstenen mag niet groter zijn dan 32767.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>Voer het aantal zijden van de dobbelstenen in.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>Het aantal zijden van de dobbelstenen mag niet groter zijn dan 32767.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>De modificator per dobbelsteen moet tussen -32768 en 32767 liggen.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>De totale modificator moet tussen -32768 en 32767 liggen.</translation>
    </message>
</context>
</TS>
