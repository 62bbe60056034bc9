<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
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
        <translation>닫기</translation>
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
        <translation>제작: Tumblex 팀</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>The Tumblex 정보</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>주사위 개수</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>주사위 면 수</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>주사위별 수정치</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>합계 수정치</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>주사위 굴리기</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>합계</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>합계의 절반</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>절반</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>합계의 4분의 1</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>4분의 1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>합계는 %1, 절반은 %2, 4분의 1은 %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>굴릴 주사위 개수를 입력하십시오.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>주사위 개수는 32767을 넘을 수 없습니다.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>주사위의 면 수를 입력하십시오.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>주사위의 면 수는 32767을 넘을 수 없습니다.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>주사위별 수정치는 -32768에서 32767 사이여야 합니다.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>합계 수정치는 -32768에서 32767 사이여야 합니다.</translation>
    </message>
</context>
</TS>
