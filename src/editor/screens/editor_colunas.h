#pragma once
// The columns and cells of the editor's three lists (clubs, national teams, squad), shared by
// the files of the editor window.
#include <QIcon>
#include <QTableWidgetItem>

namespace tarvello::gradeseditor {

// Club list columns.
enum { kCId, kCClube, kCBandeira, kCPais, kCNivel, kCColunas };
// National list columns.
enum { kSId, kSBandeira, kSNome, kSNivel, kSColunas };
// Squad list columns.
enum { kJId, kJStatus, kJEstrela, kJNome, kJPosicao, kJPais, kJIdade, kJHabilidade, kJColunas };

inline QTableWidgetItem* celula(const QString& texto) { return new QTableWidgetItem(texto); }

inline QTableWidgetItem* celulanumero(int n) {
    auto* i = new QTableWidgetItem;
    i->setData(Qt::DisplayRole, n);
    return i;
}

inline QTableWidgetItem* celulabandeira(const QIcon& icone) {
    auto* i = new QTableWidgetItem;
    i->setIcon(icone);
    return i;
}

}  // namespace tarvello::gradeseditor
