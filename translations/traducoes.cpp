// SPDX-FileCopyrightText: 2026 The Viga Bi-apoiada developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "traducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString nomeDoTradutor = QStringLiteral("traducaoDoPrograma");

void Carregar(const QLocale &idioma, const QString &arquivo, const QString &pasta)
{
    auto *tradutor = new QTranslator(QCoreApplication::instance());
    tradutor->setObjectName(nomeDoTradutor);
    if (tradutor->load(idioma, arquivo, QStringLiteral("_"), pasta))
        QCoreApplication::installTranslator(tradutor);
    else
        delete tradutor;
}

} // namespace

void CarregarTraducoes(const QLocale &idioma)
{
    // A translator removes itself from the application when deleted.
    qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>(
        nomeDoTradutor, Qt::FindDirectChildrenOnly));
    // "qt" rather than "qtbase": for most languages it names qtbase's file and the other
    // modules', but for European Portuguese it is the only file Qt ships.
    Carregar(idioma, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Carregar(idioma, QStringLiteral("viga-biapoiada"), QStringLiteral(":/i18n"));
}
