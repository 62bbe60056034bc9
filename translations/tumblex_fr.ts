<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Fermer</translation>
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
        <translation>Par l’équipe Tumblex</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>À propos de The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>Nombre de dés</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Faces par dé</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>Modif. par dé</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>Modificateur total</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>Moitié du total</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>Moitié</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>1/4 du total</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Quart</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>Total %1, moitié %2, quart %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>Saisissez le nombre de dés à lancer.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>Le nombre de dés ne doit pas dépasser 32767.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>Saisissez le nombre de faces des dés.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>Le nombre de faces des dés ne doit pas dépasser 32767.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>Le modificateur par dé doit être compris entre -32768 et 32767.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>Le modificateur total doit être compris entre -32768 et 32767.</translation>
    </message>
</context>
</TS>
