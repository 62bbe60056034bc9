<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Schließen</translation>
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
        <translation>Vom Tumblex-Team</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>Über The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>Anzahl Würfel</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Anzahl Seiten</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>Mod. je Würfel</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>Gesamtmodifikator</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>Wurf</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>Hälfte des Wurfs</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>Hälfte</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>1/4 des Wurfs</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Viertel</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>Wurf %1, Hälfte %2, Viertel %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>Geben Sie die Anzahl der zu werfenden Würfel ein.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>Die Anzahl der Würfel darf 32767 nicht überschreiten.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>Geben Sie die Anzahl der Seiten der Würfel ein.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>Die Anzahl der Seiten der Würfel darf 32767 nicht überschreiten.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>Der Modifikator je Würfel muss zwischen -32768 und 32767 liegen.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>Der Gesamtmodifikator muss zwischen -32768 und 32767 liegen.</translation>
    </message>
</context>
</TS>
