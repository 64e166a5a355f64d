<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>Kiriş şekli</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>Solda A mesnedi ve sağda B mesnedi üzerinde basit mesnetli bir kiriş. Yükleme noktasında, A’dan a ve B’den b uzaklıkta, P kuvveti aşağı doğru yönelir ve M momenti saat yönünde etki eder. A ve B mesnet tepkileri yukarı doğru yönelir. Moment diyagramı: alt lifleri çeken momentler pozitiftir ve eksenin altına çizilir; Ma yükleme noktasının hemen solundaki, Mb hemen sağındaki momenttir ve moment orada M kadar sıçrar. Kesme kuvveti diyagramı: A ile yükleme noktası arasındaki Va pozitiftir ve eksenin üstüne çizilir; yükleme noktası ile B arasındaki Vb negatiftir ve eksenin altına çizilir.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 altı sonucu kopyalar</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b sıfır: kirişin açıklığı yok</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>%1 gibi bir sayı bekleniyordu</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>Önceki verilerden korundu: şimdi girilen veriler sonuç vermiyor</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>Henüz kopyalanacak sonuç yok</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>Önceki verilerden korunan altı sonuç panoya kopyalandı</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>Altı sonuç panoya kopyalandı</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>Çok büyük: buradaki sayılar yaklaşık %1 ile %2 arasındadır</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>Sonuçlar şimdi girilen verileri izliyor</translation>
    </message>
</context>
</TS>
