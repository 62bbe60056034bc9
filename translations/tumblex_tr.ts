<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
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
        <translation>Kapat</translation>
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
        <translation>Tumblex ekibi tarafından</translation>
    </message>
    <message>
        <source>About The Tumblex</source>
        <translation>The Tumblex Hakkında</translation>
    </message>
</context>
<context>
    <name>frmTumblex</name>
    <message>
        <source>Number of Dice</source>
        <translation>Zar sayısı</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Yüz sayısı</translation>
    </message>
    <message>
        <source>Die Modification</source>
        <translation>Zar değiştiricisi</translation>
    </message>
    <message>
        <source>Total Modification</source>
        <translation>Toplam değiştiricisi</translation>
    </message>
    <message>
        <source>Roll the Dice</source>
        <translation>Zarları at</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The caption under the total, in a box as wide as &quot;Total&quot; and a half.</extracomment>
        <translatorcomment>&quot;Toplam&quot;, as in &quot;Toplam değiştiricisi&quot;, is wider than this box.</translatorcomment>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Half the Total</source>
        <translation>Sonucun yarısı</translation>
    </message>
    <message>
        <source>Half</source>
        <extracomment>As narrow as the caption &quot;Total&quot;.</extracomment>
        <translation>Yarısı</translation>
    </message>
    <message>
        <source>1/4 the Total</source>
        <translation>Sonucun dörtte biri</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Çeyreği</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Total %1, half %2, quarter %3</source>
        <extracomment>What screen readers say after each roll: the total, its half and its quarter.</extracomment>
        <translation>Sonuç %1, yarısı %2, çeyreği %3</translation>
    </message>
</context>
<context>
    <name>modErrorCheck</name>
    <message>
        <source>Enter the number of dice to roll.</source>
        <translation>Atılacak zar sayısını girin.</translation>
    </message>
    <message>
        <source>The number of dice must not exceed 32767.</source>
        <translation>Zar sayısı 32767&apos;yi aşamaz.</translation>
    </message>
    <message>
        <source>Enter the number of sides on the dice.</source>
        <translation>Zarların yüz sayısını girin.</translation>
    </message>
    <message>
        <source>The number of sides on the dice must not exceed 32767.</source>
        <translation>Zarların yüz sayısı 32767&apos;yi aşamaz.</translation>
    </message>
    <message>
        <source>The die modification must be between -32768 and 32767.</source>
        <translation>Zar değiştiricisi -32768 ile 32767 arasında olmalıdır.</translation>
    </message>
    <message>
        <source>The total modification must be between -32768 and 32767.</source>
        <translation>Toplam değiştiricisi -32768 ile 32767 arasında olmalıdır.</translation>
    </message>
</context>
</TS>
