<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka">
<context>
    <name>FiguraViga</name>
    <message>
        <source>Beam figure</source>
        <translation>კოჭის სურათი</translation>
    </message>
    <message>
        <source>A simply supported beam on support A at the left and support B at the right. At the loaded point, at distance a from A and b from B, the force P points downward and the moment M turns clockwise. The reactions A and B point upward. Moment diagram: sagging moments are positive and drawn below the axis; Ma is the moment just left of the loaded point, Mb just right of it, and it jumps by M there. Shear diagram: Va, between A and the loaded point, is positive and drawn above the axis; Vb, between the loaded point and B, is negative and drawn below it.</source>
        <translation>თავისუფლად დაყრდნობილი კოჭი საყრდენზე A მარცხნივ და საყრდენზე B მარჯვნივ. დატვირთვის წერტილში, A-დან a და B-დან b მანძილზე, ძალა P მიმართულია ქვემოთ, ხოლო მომენტი M მოქმედებს საათის ისრის მიმართულებით. რეაქციები A და B მიმართულია ზემოთ. მომენტების ეპიურა: მომენტები, რომლებიც ქვედა ბოჭკოებს ჭიმავს, დადებითია და იხაზება ღერძის ქვემოთ; Ma არის მომენტი დატვირთვის წერტილიდან უშუალოდ მარცხნივ, Mb — უშუალოდ მარჯვნივ, და იქ მომენტი ნახტომისებრ იცვლება M-ით. განივი ძალების ეპიურა: Va, A-სა და დატვირთვის წერტილს შორის, დადებითია და იხაზება ღერძის ზემოთ; Vb, დატვირთვის წერტილსა და B-ს შორის, უარყოფითია და იხაზება ღერძის ქვემოთ.</translation>
    </message>
</context>
<context>
    <name>frmPrincipal</name>
    <message>
        <source>%1 copies the six results</source>
        <translation>%1 აკოპირებს ექვს შედეგს</translation>
    </message>
    <message>
        <source>a + b is zero: the beam has no span</source>
        <translation>a + b ნულის ტოლია: კოჭს მალი არ აქვს</translation>
    </message>
    <message>
        <source>Expected a number such as %1</source>
        <translation>მოსალოდნელი იყო რიცხვი, მაგალითად %1</translation>
    </message>
    <message>
        <source>Kept from earlier data: the data typed now give no result</source>
        <translation>შენახულია წინა მონაცემებიდან: ახლა შეყვანილი მონაცემები შედეგს არ იძლევა</translation>
    </message>
    <message>
        <source>There are no results to copy yet</source>
        <translation>დასაკოპირებელი შედეგები ჯერ არ არის</translation>
    </message>
    <message>
        <source>The six results, kept from earlier data, were copied to the clipboard</source>
        <translation>წინა მონაცემებიდან შენახული ექვსი შედეგი დაკოპირდა ბუფერში</translation>
    </message>
    <message>
        <source>The six results were copied to the clipboard</source>
        <translation>ექვსი შედეგი დაკოპირდა ბუფერში</translation>
    </message>
    <message>
        <source>Too large: the numbers here go from about %1 to %2</source>
        <translation>ზედმეტად დიდია: აქ რიცხვების დიაპაზონია დაახლოებით %1 – %2</translation>
    </message>
    <message>
        <source>The results follow the data typed now</source>
        <translation>შედეგები შეესაბამება ახლა შეყვანილ მონაცემებს</translation>
    </message>
</context>
</TS>
