/*
 * Draws a knockout bracket as a grid of framed boxes and fills them from tie lists. The
 * constructor lays out one column per round, each with half the boxes of the one before and twice
 * their height, and numbers the boxes from 1 column by column. mostra maps each tie's column and
 * order to a box number through primeiracaixa, and escreve, nome and resultado work on those
 * numbers.
 */
#include "ui/chave_eliminatoria.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

#include "model/mundo.h"
#include "ui/clube_tela.h"

namespace tarvello {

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

// ida is the index of leg 1, and the next match is leg 2. With leg 1 at 2x1 and leg 2 stored as
// 1x0 for its home club, the text is 2x1-0x1. Penalties from leg 1's fields, such as ;P:4x3,
// follow only once leg 2 is played and only when the counts differ.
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

ChaveEliminatoria::ChaveEliminatoria(const Mundo& m, int colunas, int primeira, QWidget* pai)
    : QWidget(pai), m_(m), colunas_(colunas), primeira_(primeira) {
    auto* grade = new QGridLayout(this);
    grade->setHorizontalSpacing(12);
    grade->setVerticalSpacing(2);
    for (int coluna = 0; coluna < colunas; ++coluna) {
        // With primeira 8, the columns hold 8, 4, 2 and 1 boxes spanning 1, 2, 4 and 8 rows, so
        // box k of a column sits across the two boxes that feed it.
        const int quantas = primeira >> coluna;
        const int altura = 1 << coluna;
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
                // Crest labels exist only in the first column; later boxes get none, and limpa and
                // escreve test the pointer before use.
                if (coluna == 0) {
                    c.escudos[lado] = new QLabel(moldura);
                    c.escudos[lado]->setFixedSize(22, 22);
                    dentro->addWidget(c.escudos[lado], static_cast<int>(lado), 0);
                }
                c.nomes[lado] = new QLabel(moldura);
                c.nomes[lado]->setMinimumWidth(110);
                // Without a crest beside it the name takes the whole width of the box.
                if (coluna == 0)
                    dentro->addWidget(c.nomes[lado], static_cast<int>(lado), 1);
                else
                    dentro->addWidget(c.nomes[lado], static_cast<int>(lado), 0, 1, 2);
            }
            c.resultado = new QLabel(moldura);
            c.resultado->setObjectName(QString("resultado%1").arg(numero));
            dentro->addWidget(c.resultado, 2, 0, 1, 2);
            grade->addWidget(moldura, k * altura, coluna, altura, 1, Qt::AlignVCenter);
        }
    }
}

// Gives the number of a column's first box: 1 plus the boxes of all earlier columns. With primeira
// 8, column 2 starts at 1 + 8 + 4 = 13.
int ChaveEliminatoria::primeiracaixa(int coluna) const {
    int caixa = 1;
    for (int c = 0; c < coluna; ++c) caixa += primeira_ >> c;
    return caixa;
}

void ChaveEliminatoria::limpa() {
    for (Caixa& c : caixas_) {
        for (size_t lado = 0; lado < 2; ++lado) {
            escreveclube(c.nomes[lado], m_, -1);
            if (c.escudos[lado]) c.escudos[lado]->clear();
        }
        c.resultado->clear();
    }
}

// caixa counts from 1, and lado is 0 for the home club and 1 for the away club.
void ChaveEliminatoria::escreve(int caixa, int lado, int time) {
    if (caixa < 1 || caixa > caixas() || lado < 0 || lado > 1) return;
    Caixa& c = caixas_[static_cast<size_t>(caixa - 1)];
    escreveclube(c.nomes[static_cast<size_t>(lado)], m_, time);
    if (QLabel* e = c.escudos[static_cast<size_t>(lado)])
        e->setPixmap(escudopixmap(escudos_, m_, time, 20));
}

void ChaveEliminatoria::mostra(const std::vector<TConfrontoChave>& confrontos) {
    for (const TConfrontoChave& t : confrontos) {
        // A tie outside the drawn columns (a list from another bracket) has no box.
        if (t.coluna < 0 || t.coluna >= colunas_ || t.ordem < 0 ||
            t.ordem >= (primeira_ >> t.coluna))
            continue;
        const int caixa = primeiracaixa(t.coluna) + t.ordem;
        if (caixa > caixas()) continue;
        // The home club goes on side 0 and the away club on side 1.
        escreve(caixa, 0, t.mandante);
        escreve(caixa, 1, t.visitante);
        caixas_[static_cast<size_t>(caixa - 1)].resultado->setText(textoconfronto(m_, t.ida));
    }
}

// Here lado counts from 1, so side 1 is the home club, unlike in escreve.
QString ChaveEliminatoria::nome(int caixa, int lado) const {
    if (caixa < 1 || caixa > caixas() || lado < 1 || lado > 2) return {};
    return caixas_[static_cast<size_t>(caixa - 1)].nomes[static_cast<size_t>(lado - 1)]->text();
}

QString ChaveEliminatoria::resultado(int caixa) const {
    if (caixa < 1 || caixa > caixas()) return {};
    return caixas_[static_cast<size_t>(caixa - 1)].resultado->text();
}

}  // namespace tarvello
