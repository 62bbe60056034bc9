<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Zamknij</translation>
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
        <translation>Autorzy: zespół Tumblex</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>O programie The Tumblex</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>Liczba kości</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Liczba ścianek</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>Mod. na kość</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>Modyfikator sumy</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>Rzuć kośćmi</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>Połowa sumy</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>Pół</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>1/4 sumy</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Ćwierć</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>Suma %1, połowa %2, ćwierć %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>Podaj liczbę kości do rzutu.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>Liczba kości nie może przekraczać 32767.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>Podaj liczbę ścianek kości.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>Liczba ścianek kości nie może przekraczać 32767.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>Modyfikator kości musi mieścić się w zakresie od -32768 do 32767.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>Modyfikator sumy musi mieścić się w zakresie od -32768 do 32767.</translation>
    </message>
</context>
</TS>
