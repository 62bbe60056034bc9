<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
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
        <translation>Fechar</translation>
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
        <translation>Pela equipa do Tumblex</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>Acerca de The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>N.º de dados</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>N.º de faces</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>Mod. por dado</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>Modificador total</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>Lançar dados</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>Metade do total</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>1/2</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>1/4 do total</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>Total %1, metade %2, um quarto %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>Introduza o número de dados a lançar.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>O número de dados não pode exceder 32767.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>Introduza o número de faces dos dados.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>O número de faces dos dados não pode exceder 32767.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>O modificador por dado tem de estar entre -32768 e 32767.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>O modificador total tem de estar entre -32768 e 32767.</translation>
    </message>
</context>
</TS>
