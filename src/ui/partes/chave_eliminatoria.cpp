/*
 * Builds a knockout bracket widget, its scroll area and its footer, and fills the boxes from tie
 * lists. Columns hold a given number of boxes, numbered from 1 column by column; each box shows
 * two clubs, with crests in the first column, plus optional result and match-and-place lines.
 * mostra finds each tie's box with caixade, writes the clubs or the placeholder text of an
 * undecided place, then shows or hides the result and place lines by whether they have text. limpa
 * empties and hides them again.
 */
#include "ui/partes/chave_eliminatoria.h"

#include <algorithm>

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "model/mundo.h"
#include "ui/partes/clube_tela.h"
#include "ui/partes/tela.h"

namespace tarvello {

QWidget* rolagemdachave(ChaveEliminatoria* chave, QWidget* pai) {
    // Resizable, so the bracket follows the scroll area's size and scrolls only when it does not
    // fit.
    auto* rolagem = new QScrollArea(pai);
    rolagem->setWidget(chave);
    rolagem->setWidgetResizable(true);
    return rolagem;
}

// Adds the centred champion label under the bracket, then a close button pushed to the right; the
// label is returned for mostracampeao.
QLabel* rodapedachave(QWidget* tela, QVBoxLayout* raiz) {
    QLabel* campeao = rotulotitulo(tela, "campeao");
    campeao->setAlignment(Qt::AlignCenter);
    raiz->addWidget(campeao);
    auto* baixo = new QHBoxLayout;
    baixo->addStretch(1);
    baixo->addWidget(botaofechar(tela));
    raiz->addLayout(baixo);
    return campeao;
}

void escreveclube(QLabel* rotulo, const Mundo& m, int time) {
    rotulo->setText(nomeclube(m, time));
    pintaclube(rotulo, m, time);
    // The box grows with a long name instead of clipping it.
    rotulo->setMinimumWidth(std::max(110, rotulo->sizeHint().width()));
}

// The label is emptied and hidden first, so an invalid club leaves no earlier champion showing.
void mostracampeao(QLabel* rotulo, const Mundo& m, int time) {
    rotulo->clear();
    rotulo->setStyleSheet({});
    rotulo->hide();
    if (time < 0 || time >= static_cast<int>(m.times.size())) return;
    escreveclube(rotulo, m, time);
    rotulo->show();
}

// ida indexes leg 1 and ida + 1 indexes leg 2. Leg 1 at 2x1 and leg 2 stored as 1x0 give 2x1-0x1.
// Leg 1's penalty counts, such as ;P:4x3, are added only after leg 2 is played and only when they
// differ.
QString textoconfronto(const Mundo& m, int ida) {
    if (ida < 0 || ida + 1 >= static_cast<int>(m.partidas.size())) return {};
    const TPartida& p1 = m.partidas[static_cast<size_t>(ida)];
    const TPartida& p2 = m.partidas[static_cast<size_t>(ida + 1)];
    if (!p1.jogado) return {};
    QString t = QString("%1x%2").arg(p1.golsmandante).arg(p1.golsvisitante);
    if (!p2.jogado) return t;
    // Leg 2 is stored from its own home club (the leg-1 away club): turned round here.
    t += QString("-%1x%2").arg(p2.golsvisitante).arg(p2.golsmandante);
    if (p1.penaltismandante != p1.penaltisvisitante)
        t += QString(";P:%1x%2").arg(p1.penaltismandante).arg(p1.penaltisvisitante);
    return t;
}

namespace {

// Builds halving counts for a classic bracket: 4 columns from 8 give {8, 4, 2, 1}.
std::vector<int> metades(int colunas, int primeira) {
    std::vector<int> r;
    for (int c = 0; c < colunas; ++c) r.push_back(primeira >> c);
    return r;
}

}  // namespace

ChaveEliminatoria::ChaveEliminatoria(const Mundo& m, int colunas, int primeira, QWidget* pai)
    : ChaveEliminatoria(m, metades(colunas, primeira), {}, pai) {}

ChaveEliminatoria::ChaveEliminatoria(const Mundo& m, std::vector<int> porcoluna,
                                     const QStringList& titulos, QWidget* pai)
    : QWidget(pai), m_(m), porcoluna_(std::move(porcoluna)) {
    auto* grade = new QGridLayout(this);
    grade->setHorizontalSpacing(12);
    grade->setVerticalSpacing(2);
    // The first column sets the number of grid rows; later columns share those rows out by their
    // own counts.
    const int linhas = porcoluna_.empty() ? 0 : std::max(1, porcoluna_.front());
    // The headings take the first row; without them the boxes start at the top.
    const int topo = titulos.isEmpty() ? 0 : 1;
    for (int coluna = 0; coluna < static_cast<int>(porcoluna_.size()); ++coluna) {
        const int quantas = std::max(1, porcoluna_[static_cast<size_t>(coluna)]);
        // With {8, 4, 2, 1}, boxes span 1, 2, 4 and 8 rows, centring each box across the two that
        // feed it. Integer division packs uneven counts into the upper rows: {6, 4} gives 1-row
        // boxes in rows 0..3 for the second column.
        const int altura = std::max(1, linhas / quantas);
        if (coluna < titulos.size()) {
            auto* titulo = new QLabel(titulos[coluna], this);
            titulo->setObjectName(QString("titulo%1").arg(coluna + 1));
            titulo->setAlignment(Qt::AlignCenter);
            QFont f = titulo->font();
            f.setBold(true);
            titulo->setFont(f);
            // Headings sit in row 0 above their columns; headings beyond the number of columns are
            // not drawn.
            grade->addWidget(titulo, 0, coluna);
        }
        for (int k = 0; k < quantas; ++k) {
            const int numero = static_cast<int>(caixas_.size()) + 1;
            Caixa& c = caixas_.emplace_back();
            auto* moldura = new QFrame(this);
            moldura->setObjectName(QString("caixa%1").arg(numero));
            moldura->setFrameShape(QFrame::Box);
            auto* dentro = new QGridLayout(moldura);
            dentro->setContentsMargins(2, 2, 2, 2);
            dentro->setSpacing(1);
            for (size_t lado = 0; lado < 2; ++lado) {
                const int linha = static_cast<int>(lado);
                // Only first-column boxes get crest labels; later ones have none, and limpa and
                // escreve test the pointer before use.
                if (coluna == 0) {
                    c.escudos[lado] = new QLabel(moldura);
                    c.escudos[lado]->setFixedSize(22, 22);
                    dentro->addWidget(c.escudos[lado], linha, 0);
                }
                c.nomes[lado] = new QLabel(moldura);
                c.nomes[lado]->setMinimumWidth(110);
                // Without a crest beside it the name takes the whole width of the box.
                if (coluna == 0)
                    dentro->addWidget(c.nomes[lado], linha, 1);
                else
                    dentro->addWidget(c.nomes[lado], linha, 0, 1, 2);
            }
            c.resultado = new QLabel(moldura);
            c.resultado->setObjectName(QString("resultado%1").arg(numero));
            // Hidden until mostra gives it text.
            c.resultado->hide();
            dentro->addWidget(c.resultado, 2, 0, 1, 2);
            // Number and city of a single-match tie; hidden where the bracket has none.
            c.local = new QLabel(moldura);
            c.local->setObjectName(QString("local%1").arg(numero));
            c.local->hide();
            dentro->addWidget(c.local, 3, 0, 1, 2);
            grade->addWidget(moldura, topo + k * altura, coluna, altura, 1, Qt::AlignVCenter);
        }
    }
    // A headed bracket keeps its boxes under their headings; the room left goes below them.
    if (topo) grade->setRowStretch(topo + linhas, 1);
}

// Adds the earlier columns' counts to 1: with {8, 4, 2, 1}, column 2 starts at box 13.
int ChaveEliminatoria::primeiracaixa(int coluna) const {
    int caixa = 1;
    for (int c = 0; c < coluna && c < static_cast<int>(porcoluna_.size()); ++c)
        caixa += porcoluna_[static_cast<size_t>(c)];
    return caixa;
}

void ChaveEliminatoria::limpa() {
    for (Caixa& c : caixas_) {
        for (size_t lado = 0; lado < 2; ++lado) {
            escreveclube(c.nomes[lado], m_, -1);
            if (c.escudos[lado]) c.escudos[lado]->clear();
        }
        c.resultado->clear();
        c.resultado->hide();
        c.local->clear();
        c.local->hide();
    }
}

void ChaveEliminatoria::escreve(int caixa, int lado, int time) {
    if (caixa < 1 || caixa > caixas() || lado < 0 || lado > 1) return;
    Caixa& c = caixas_[static_cast<size_t>(caixa - 1)];
    escreveclube(c.nomes[static_cast<size_t>(lado)], m_, time);
    if (QLabel* e = c.escudos[static_cast<size_t>(lado)])
        e->setPixmap(escudopixmap(escudos_, m_, time, 20));
}

// Returns 0 for a tie that has no box; box numbers start at 1, so 0 is free for that.
int ChaveEliminatoria::caixade(const TConfrontoChave& t) const {
    // A tie outside the drawn columns (a list from another bracket) has no box.
    if (t.coluna < 0 || t.coluna >= static_cast<int>(porcoluna_.size()) || t.ordem < 0 ||
        t.ordem >= porcoluna_[static_cast<size_t>(t.coluna)])
        return 0;
    const int caixa = primeiracaixa(t.coluna) + t.ordem;
    return caixa <= caixas() ? caixa : 0;
}

void ChaveEliminatoria::mostra(const std::vector<TConfrontoChave>& confrontos) {
    for (const TConfrontoChave& t : confrontos) {
        const int caixa = caixade(t);
        if (!caixa) continue;
        Caixa& c = caixas_[static_cast<size_t>(caixa - 1)];
        const int times[2] = {t.mandante, t.visitante};
        for (int lado = 0; lado < 2; ++lado) {
            // Side 0 gets the home club and side 1 the away club.
            escreve(caixa, lado, times[lado]);
            // A place not decided yet says where its club will come from.
            const std::string& vaga = t.vagas[static_cast<size_t>(lado)];
            // The placeholder replaces only an empty club name, and it widens the label the same
            // way escreveclube does.
            if (nomeclube(m_, times[lado]).isEmpty() && !vaga.empty()) {
                QLabel* nome = c.nomes[static_cast<size_t>(lado)];
                nome->setText(QString::fromStdString(vaga));
                nome->setMinimumWidth(std::max(110, nome->sizeHint().width()));
            }
        }
        // A tie with a leg index reads its score from the matches; a tie without one uses the
        // result text it carries.
        c.resultado->setText(t.ida >= 0 ? textoconfronto(m_, t.ida)
                                        : QString::fromStdString(t.resultado));
        // A tie not played yet takes no empty line: the box is as tall as what it says.
        c.resultado->setVisible(!c.resultado->text().isEmpty());
        // Gives "Jogo 5 (place)", "Jogo 5" or "(place)", depending on whether t.jogo is above 0
        // and whether t.local is non-empty.
        QString linha = t.jogo > 0 ? QString("Jogo %1").arg(t.jogo) : QString();
        if (!t.local.empty())
            linha +=
                (linha.isEmpty() ? "" : " ") + QString("(%1)").arg(QString::fromStdString(t.local));
        c.local->setText(linha);
        c.local->setVisible(!linha.isEmpty());
    }
}

// lado counts from 1 here, unlike in escreve, where the home side is 0.
QString ChaveEliminatoria::nome(int caixa, int lado) const {
    if (caixa < 1 || caixa > caixas() || lado < 1 || lado > 2) return {};
    return caixas_[static_cast<size_t>(caixa - 1)].nomes[static_cast<size_t>(lado - 1)]->text();
}

QString ChaveEliminatoria::resultado(int caixa) const {
    if (caixa < 1 || caixa > caixas()) return {};
    return caixas_[static_cast<size_t>(caixa - 1)].resultado->text();
}

// Returns the match-and-place line of a box, or an empty string when the box number is out of
// range.
QString ChaveEliminatoria::local(int caixa) const {
    if (caixa < 1 || caixa > caixas()) return {};
    return caixas_[static_cast<size_t>(caixa - 1)].local->text();
}

}  // namespace tarvello
