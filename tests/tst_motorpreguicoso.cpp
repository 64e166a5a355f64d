// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "motorpreguicoso.h"

#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// The window's icon reads its PNGs only when drawn. It must give, at every size, mode and
// scale, the very pixels a QIcon built from the same files with addFile gives, and read no
// file before a pixmap needs it, and then only the one that pixmap needs.
class tst_motorpreguicoso : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void comoQIconDeArquivos_data();
    void comoQIconDeArquivos();
    void pinturaComoQIcon();
    void listarNaoLe();
    void leSoODesenhoPedido();

private:
    // The drawings, as copied into the temporary folder.
    QList<MotorPreguicoso::Desenho> Copias() const;
    void Copiar(const MotorPreguicoso::Desenho &original) const;

    QList<MotorPreguicoso::Desenho> originais;
    QIcon referencia;
    QTemporaryDir pasta;
};

void tst_motorpreguicoso::initTestCase()
{
    // The program's own PNGs, every one embedded, smallest first.
    for (QDirIterator i(":/icones", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
         i.hasNext();) {
        const QString arquivo = i.next();
        originais.append({QImageReader(arquivo).size().width(), arquivo});
    }
    std::sort(originais.begin(), originais.end(),
        [](const auto &a, const auto &b) { return a.lado < b.lado; });
    QVERIFY(originais.size() >= 2);
    for (const MotorPreguicoso::Desenho &d : originais)
        referencia.addFile(d.arquivo);
    QVERIFY(pasta.isValid());
}

QList<MotorPreguicoso::Desenho> tst_motorpreguicoso::Copias() const
{
    QList<MotorPreguicoso::Desenho> copias;
    for (const MotorPreguicoso::Desenho &d : originais)
        copias.append({d.lado, pasta.filePath(QString::number(d.lado) + ".png")});
    return copias;
}

void tst_motorpreguicoso::Copiar(const MotorPreguicoso::Desenho &original) const
{
    const QString copia = pasta.filePath(QString::number(original.lado) + ".png");
    QFile::remove(copia);
    QVERIFY(QFile::copy(original.arquivo, copia));
}

void tst_motorpreguicoso::comoQIconDeArquivos_data()
{
    QTest::addColumn<QIcon::Mode>("modo");
    QTest::addColumn<qreal>("escala");
    const std::pair<QIcon::Mode, const char *> modos[] = {{QIcon::Normal, "normal"},
        {QIcon::Disabled, "disabled"}, {QIcon::Active, "active"}, {QIcon::Selected, "selected"}};
    for (const auto &[modo, nome] : modos)
        for (const qreal escala : {1.0, 1.5, 2.0})
            QTest::addRow("%s at %g", nome, escala) << modo << escala;
}

void tst_motorpreguicoso::comoQIconDeArquivos()
{
    QFETCH(QIcon::Mode, modo);
    QFETCH(qreal, escala);
    QIcon icone(new MotorPreguicoso(originais));
    QVERIFY(!icone.isNull());
    for (const QIcon::State estado : {QIcon::Off, QIcon::On})
        QCOMPARE(icone.availableSizes(modo, estado), referencia.availableSizes(modo, estado));

    // Every square size up to past the largest drawing, and a few oblong ones.
    QList<QSize> tamanhos;
    for (int lado = 1; lado <= originais.last().lado + 20; ++lado)
        tamanhos.append({lado, lado});
    tamanhos.append({{40, 20}, {20, 40}, {300, 100}, {1, 500}});
    for (const QSize &tamanho : tamanhos) {
        QCOMPARE(icone.actualSize(tamanho, modo), referencia.actualSize(tamanho, modo));
        const QPixmap lido = icone.pixmap(tamanho, escala, modo);
        const QPixmap esperado = referencia.pixmap(tamanho, escala, modo);
        QCOMPARE(lido.devicePixelRatio(), esperado.devicePixelRatio());
        if (lido.toImage() != esperado.toImage())
            QFAIL(qPrintable(QStringLiteral("the pixels differ at %1x%2")
                                 .arg(tamanho.width())
                                 .arg(tamanho.height())));
    }
}

void tst_motorpreguicoso::pinturaComoQIcon()
{
    QIcon icone(new MotorPreguicoso(originais));
    for (const qreal escala : {1.0, 2.0})
        for (const int lado : {16, 24, 48, 100}) {
            const auto pintar = [&](const QIcon &i) {
                QImage imagem(
                    QSize(lado + 8, lado + 8) * escala, QImage::Format_ARGB32_Premultiplied);
                imagem.setDevicePixelRatio(escala);
                imagem.fill(Qt::transparent);
                QPainter pintor(&imagem);
                i.paint(&pintor, QRect(4, 4, lado, lado));
                return imagem;
            };
            QVERIFY2(pintar(icone) == pintar(referencia),
                qPrintable(QStringLiteral("%1 px at %2").arg(lado).arg(escala)));
        }
}

void tst_motorpreguicoso::listarNaoLe()
{
    for (const MotorPreguicoso::Desenho &d : originais)
        Copiar(d);
    QIcon icone(new MotorPreguicoso(Copias()));
    QCOMPARE(icone.availableSizes(), referencia.availableSizes());
    QCOMPARE(icone.actualSize(QSize(40, 40)), referencia.actualSize(QSize(40, 40)));
    // Had anything been read so far, a pixmap could still be made.
    for (const MotorPreguicoso::Desenho &d : Copias())
        QVERIFY(QFile::remove(d.arquivo));
    QVERIFY(icone.pixmap(originais.first().lado).isNull());
}

void tst_motorpreguicoso::leSoODesenhoPedido()
{
    const MotorPreguicoso::Desenho &pedido = originais.at(originais.size() / 2);
    for (const MotorPreguicoso::Desenho &d : Copias())
        QFile::remove(d.arquivo);
    Copiar(pedido);
    QIcon icone(new MotorPreguicoso(Copias()));
    QCOMPARE(icone.pixmap(pedido.lado).toImage(), referencia.pixmap(pedido.lado).toImage());
    // A file the engine tried and could not read would have left the list.
    QCOMPARE(icone.availableSizes(), referencia.availableSizes());

    // The others are read when asked for, not before.
    for (const MotorPreguicoso::Desenho &d : originais)
        Copiar(d);
    for (const MotorPreguicoso::Desenho &d : originais)
        QCOMPARE(icone.pixmap(d.lado).toImage(), referencia.pixmap(d.lado).toImage());
}

QTEST_MAIN(tst_motorpreguicoso)
#include "tst_motorpreguicoso.moc"
