<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>閉じる</translation>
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
        <translation>制作: Tumblex チーム</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>The Tumblex のバージョン情報</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>ダイスの数</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>ダイスの面数</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>1個ごとの修正値</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>合計への修正値</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>ダイスを振る</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>合計</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>合計の半分</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>半分</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>合計の4分の1</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>4分の1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>合計は %1、半分は %2、4分の1は %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>振るダイスの数を入力してください。</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>ダイスの数は 32767 以下にしてください。</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>ダイスの面数を入力してください。</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>ダイスの面数は 32767 以下にしてください。</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>1個ごとの修正値は -32768 から 32767 の範囲で指定してください。</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>合計への修正値は -32768 から 32767 の範囲で指定してください。</translation>
    </message>
</context>
</TS>
