<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>شکل تیر</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>تیر دوسر ساده روی تکیه‌گاه A در چپ و تکیه‌گاه B در راست. در نقطهٔ بارگذاری، به فاصلهٔ a از A و b از B، نیروی P رو به پایین است و لنگر M ساعتگرد می‌چرخد. واکنش‌های A و B رو به بالا هستند. نمودار لنگر: لنگرهایی که تارهای پایینی را می‌کشند مثبت‌اند و زیر محور رسم می‌شوند؛ لنگر Ma درست در چپ نقطهٔ بارگذاری است و Mb درست در راست آن، و لنگر در آنجا به اندازهٔ M جهش می‌کند. نمودار برش: نیروی Va، بین A و نقطهٔ بارگذاری، مثبت است و بالای محور رسم می‌شود؛ نیروی Vb، بین نقطهٔ بارگذاری و B، منفی است و زیر محور رسم می‌شود.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>با %1 شش نتیجه کپی می‌شود</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>مجموع a + b صفر است: تیر دهانه ندارد</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>عددی مانند %1 انتظار می‌رفت</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>نگه‌داشته از داده‌های پیشین: داده‌هایی که اکنون وارد شده‌اند نتیجه‌ای نمی‌دهند</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>هنوز نتیجه‌ای برای کپی وجود ندارد</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>شش نتیجه، نگه‌داشته از داده‌های پیشین، در کلیپ‌بورد کپی شد</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>شش نتیجه در کلیپ‌بورد کپی شد</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>عدد بیش از حد بزرگ است: عددها در اینجا تقریباً از %1 تا %2 هستند</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>نتیجه‌ها از داده‌هایی که اکنون وارد شده‌اند پیروی می‌کنند</translation>
    </message>
</context>
</TS>
