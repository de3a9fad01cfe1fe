/*
 * Fills and edits the squad grid for whichever list is current, a club or a national team, as
 * chosen by elencoatual(). Each row's hidden id column holds the player's slot plus one, so
 * slotselecionado and alternatitular subtract one to get the slot back and treat 0 or less as no
 * player. Every change goes through a base function whose message, if any, is shown by avisa,
 * after which the grid is rebuilt; for a club the club's row in the club list is rebuilt too.
 */
#include "editor/screens/editor_tela.h"

// The editor's squad list, shared by both views, and what is done to a player of it.

#include <QApplication>
#include <QDragEnterEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "database/bandeiras.h"
#include "database/escudos.h"
#include "editor/clubes.h"
#include "editor/screens/campos_editor.h"
#include "editor/screens/editor_colunas.h"
#include "editor/screens/clube_dialogo.h"
#include "editor/screens/escudo_dialogo.h"
#include "editor/screens/jogador_dialogo.h"
#include "editor/screens/selecao_dialogo.h"
#include "editor/screens/transferencia_dialogo.h"
#include "editor/selecoes.h"
#include "ui/partes/escudos_tela.h"
#include "ui/partes/tela.h"
#include "ui/partes/grade.h"

namespace tarvello {

using namespace gradeseditor;

void TelaEditor::listaelenco() {
    const RefElenco r = elencoatual();
    // The selected slot is read before the grid is cleared, so the same player can be made current
    // again after the rebuild.
    const int anterior = slotselecionado();
    QSignalBlocker bloqueio(elenco_);
    elenco_->setRowCount(0);
    // An invalid reference, such as no club or team chosen, leaves an empty grid, a zero total and
    // no starter count.
    if (!elencovalido(*base_, r)) {
        total_->setText("Total:0 jogadores");
        titulares_->clear();
        return;
    }
    // ordemelenco gives slots in display order, so row and slot differ; the slot is what the id
    // column keeps.
    const auto ordem = ordemelenco(*base_, r);
    elenco_->setRowCount(static_cast<int>(ordem.size()));
    for (size_t i = 0; i < ordem.size(); ++i) {
        const int linha = static_cast<int>(i);
        const TJogadorEditor j = jogadordoslot(*base_, r, ordem[i]);
        // Slot plus one, e.g. slot 0 shows id 1; readers subtract one.
        elenco_->setItem(linha, kJId, celula(QString::number(ordem[i] + 1)));
        auto* status = new QTableWidgetItem;
        status->setCheckState(j.titular ? Qt::Checked : Qt::Unchecked);
        // The mark changes only through the rule (at most 11), never by the grid itself.
        status->setFlags(status->flags() & ~Qt::ItemIsUserCheckable);
        status->setToolTip("Titular");
        elenco_->setItem(linha, kJStatus, status);
        elenco_->setItem(linha, kJEstrela,
                         celula(j.estrela ? QString::fromUtf8("\u2605") : QString()));
        elenco_->setItem(linha, kJNome, celula(qs(j.nome)));
        elenco_->setItem(linha, kJPosicao, celula(qs(std::string(nomeposicao(j.posicao)))));
        elenco_->setItem(linha, kJPais, celulabandeira(iconebandeira(j.pais)));
        elenco_->setItem(linha, kJIdade, celulanumero(j.idade));
        elenco_->setItem(linha, kJHabilidade,
                         celula(qs(textocaracteristicas(j.habilidade1, j.habilidade2))));
        // Makes the previously selected player current again if he is still in the list.
        if (ordem[i] == anterior) elenco_->setCurrentCell(linha, kJNome);
    }
    recolore(elenco_);
    total_->setText(QString("Total:%1 jogadores").arg(ordem.size()));
    titulares_->setText(QString("Titulares: %1").arg(contatitulares(*base_, r)));
}

void TelaEditor::adicionajogador() {
    const RefElenco r = elencoatual();
    if (!elencovalido(*base_, r)) return;
    if (auto cheio = elencocheio(*base_, r); !cheio.empty()) {
        avisa(cheio);
        return;
    }
    TJogadorEditor j;
    // In the national view r.indice is the country, so a new player starts with that team's
    // country; in a club he starts with paisinicialjogador.
    j.pais = r.selecao ? r.indice : paisinicialjogador(*base_);
    j.habilidade1 = j.habilidade2 = 0;
    DialogoJogador dlg(
        true, !r.selecao, j,
        [this, r](const TJogadorEditor& x) { return tarvello::adicionajogador(*base_, r, x); },
        this);
    if (abre(dlg) != QDialog::Accepted) return;
    listaelenco();
    // atualizaclube does nothing in the national view, so no r.selecao test is needed here.
    atualizaclube(r.indice);
}

void TelaEditor::editajogador() {
    const RefElenco r = elencoatual();
    const int slot = slotselecionado();
    if (slot < 0) return;
    DialogoJogador dlg(
        false, !r.selecao, jogadordoslot(*base_, r, slot),
        [this, r, slot](const TJogadorEditor& x) {
            return tarvello::editajogador(*base_, r, slot, x);
        },
        this);
    if (abre(dlg) != QDialog::Accepted) return;
    listaelenco();
    // Only a club squad feeds a row in the club list, so only then is that row rebuilt.
    if (!r.selecao) atualizaclube(r.indice);
}

void TelaEditor::excluijogador() {
    const RefElenco r = elencoatual();
    const int slot = slotselecionado();
    if (slot < 0) return;
    avisa(tarvello::excluijogador(*base_, r, slot));
    listaelenco();
    if (!r.selecao) atualizaclube(r.indice);
}

void TelaEditor::alternatitular(int linha) {
    // The id column holds slot plus one, so an id of 0 or less gives a negative slot and the click
    // is ignored.
    const int slot = indicedalinha(elenco_, linha, kJId) - 1;
    if (slot < 0) return;
    avisa(tarvello::alternatitular(*base_, elencoatual(), slot));
    listaelenco();
}

}  // namespace tarvello
