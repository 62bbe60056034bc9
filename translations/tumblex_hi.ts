<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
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
        <translation>बंद करें</translation>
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
        <translation>Tumblex टीम द्वारा</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>The Tumblex के बारे में</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>पासों की संख्या</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>फलकों की संख्या</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>प्रति पासा संशोधक</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>कुल संशोधक</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>पासे फेंकें</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>कुल का आधा</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>आधा</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>कुल का चौथाई</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>चौथाई</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>के बारे में(&amp;A)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें(&amp;X)</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>कुल %1, आधा %2, चौथाई %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>फेंकने के लिए पासों की संख्या दर्ज करें।</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>पासों की संख्या 32767 से अधिक नहीं होनी चाहिए।</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>पासों के फलकों की संख्या दर्ज करें।</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>पासों के फलकों की संख्या 32767 से अधिक नहीं होनी चाहिए।</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>प्रति पासा संशोधक -32768 और 32767 के बीच होना चाहिए।</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>कुल संशोधक -32768 और 32767 के बीच होना चाहिए।</translation>
    </message>
</context>
</TS>
