<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>شكل العارضة</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>عارضة بسيطة الارتكاز على المسند A في اليسار والمسند B في اليمين. عند نقطة التحميل، على بعد a من A وb من B، تتجه القوة P إلى الأسفل ويدور العزم M في اتجاه عقارب الساعة. يتجه ردّا الفعل A وB إلى الأعلى. مخطط العزوم: العزوم التي تشدّ الألياف السفلية موجبة وتُرسم تحت المحور؛ العزم Ma هو العزم إلى يسار نقطة التحميل مباشرة، وMb إلى يمينها مباشرة، وعندها يقفز العزم بمقدار M. مخطط قوى القص: القوة Va، بين A ونقطة التحميل، موجبة وتُرسم فوق المحور؛ والقوة Vb، بين نقطة التحميل وB، سالبة وتُرسم تحت المحور.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>ينسخ %1 النتائج الست</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>المجموع a + b يساوي صفرًا: لا مسافة بين المسندين</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>المتوقع عدد مثل %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>نتيجة محفوظة من بيانات سابقة: البيانات المكتوبة الآن لا تعطي نتيجة</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>لا توجد نتائج لنسخها بعد</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>نُسخت النتائج الست، المحفوظة من بيانات سابقة، إلى الحافظة</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>نُسخت النتائج الست إلى الحافظة</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>العدد كبير جدًا: الأعداد هنا من %1 إلى %2 تقريبًا</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>النتائج تتبع البيانات المكتوبة الآن</translation>
    </message>
</context>
</TS>
