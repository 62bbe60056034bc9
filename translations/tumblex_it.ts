<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Chiudi</translation>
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
        <translation>Dal team di Tumblex</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>Informazioni su The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>Numero di dadi</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Numero di facce</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>Mod. per dado</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>Modificatore totale</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>Lancia i dadi</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>Metà del totale</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>Metà</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>1/4 del totale</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>Totale %1, metà %2, quarto %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>Inserisci il numero di dadi da lanciare.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>Il numero di dadi non può superare 32767.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>Inserisci il numero di facce dei dadi.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>Il numero di facce dei dadi non può superare 32767.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>Il modificatore per dado deve essere compreso tra -32768 e 32767.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>Il modificatore totale deve essere compreso tra -32768 e 32767.</translation>
    </message>
</context>
</TS>
