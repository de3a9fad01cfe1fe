/*
 * Builds the two history charts as QChart views: a line of league finishes per season and bars of
 * ranking points per season. Both hand their chart to vista, which hides the legend, trims the
 * margins and wraps the chart in VistaGrafico, so the title and axis labels follow the view's font
 * whenever it changes.
 */
#include "records/screens/graficos.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

#include "records/ranking.h"
#include "records/historicoclube.h"
#include "records/historico.h"

namespace tarvello {

namespace {

// A chart draws its texts in types of its own; these follow the view's, which grows with the
// window like every text of the game.
class VistaGrafico : public QChartView {
public:
    // Fonts are applied once here; the chart's axes already exist by the time vista creates the
    // view.
    VistaGrafico(QChart* grafico, QWidget* pai) : QChartView(grafico, pai) { segueotipo(); }

protected:
    // A font change on the view is copied to the chart before the base class handles the event.
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::FontChange) segueotipo();
        QChartView::changeEvent(e);
    }

private:
    // The title takes the view's font in bold, and every attached axis takes it plain.
    void segueotipo() {
        QFont titulo = font();
        titulo.setBold(true);
        chart()->setTitleFont(titulo);
        for (QAbstractAxis* eixo : chart()->axes()) eixo->setLabelsFont(font());
    }
};

QChartView* vista(QChart* grafico, QWidget* pai, const char* nome) {
    grafico->legend()->hide();
    grafico->setMargins(QMargins(2, 2, 2, 2));
    grafico->setBackgroundRoundness(0);
    auto* v = new VistaGrafico(grafico, pai);
    v->setObjectName(nome);
    v->setRenderHint(QPainter::Antialiasing);
    v->setMinimumHeight(150);
    return v;
}

}  // namespace

QWidget* graficoposicoes(const std::vector<TPosicaoLiga>& posicoes, int clubespordivisao,
                         QWidget* pai) {
    auto* grafico = new QChart;
    grafico->setTitle("Colocação no campeonato nacional");
    auto* linha = new QLineSeries(grafico);
    auto* pontos = new QScatterSeries(grafico);
    pontos->setMarkerSize(7);
    // pior starts at one full division so at least one band shows; 9999 and 0 are sentinels that
    // the first season overwrites.
    int pior = clubespordivisao, primeiro = 9999, ultimo = 0;
    for (const TPosicaoLiga& p : posicoes) {
        // Division d counts below every club above it: with 20 clubs per division, 5th in division
        // 2 plots at 25.
        const int geral = (std::max(1, p.divisao) - 1) * clubespordivisao + p.posicao;
        const int ano = anotemporada(p.temporada);
        linha->append(ano, geral);
        pontos->append(ano, geral);
        // pior rounds up to the end of that division: 25 gives ((24/20)+1)*20 = 40.
        pior = std::max(pior, ((geral - 1) / clubespordivisao + 1) * clubespordivisao);
        primeiro = std::min(primeiro, ano);
        ultimo = std::max(ultimo, ano);
    }
    grafico->addSeries(linha);
    grafico->addSeries(pontos);
    auto* x = new QValueAxis(grafico);
    x->setLabelFormat("%d");
    // With no seasons, a fixed one-year range keeps the axis from being empty.
    if (posicoes.empty())
        x->setRange(2008, 2009);
    else
        x->setRange(primeiro - 0.5, ultimo + 0.5);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(primeiro);
    // Keeps the tick count near ten at most: a 25-year span gives an interval of 3.
    x->setTickInterval(std::max(1, (ultimo - primeiro) / 10 + 1));
    // One band per division, the first on top.
    auto* y = new QCategoryAxis(grafico);
    y->setStartValue(0.5);
    // A band ends at d*clubespordivisao + 0.5, so with pior 40 there are two bands, 0.5 to 20.5
    // and 20.5 to 40.5.
    for (int d = 1; d * clubespordivisao <= pior; ++d)
        y->append(QString::number(d) + "ª div.", d * clubespordivisao + 0.5);
    y->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    y->setRange(0.5, pior + 0.5);
    // Reversed so position 1 sits at the top.
    y->setReverse(true);
    grafico->addAxis(x, Qt::AlignBottom);
    grafico->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(linha), static_cast<QAbstractSeries*>(pontos)}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    return vista(grafico, pai, "graficoposicoes");
}

QWidget* graficopontos(const std::vector<TPontosAno>& pontos, QWidget* pai) {
    auto* grafico = new QChart;
    grafico->setTitle("Pontos de ranking por temporada");
    auto* barras = new QBarSet("Pontos");
    QStringList anos;
    // The axis always spans at least 0 to 1, and reaches below 0 when some season has negative
    // points.
    int maior = 1, menor = 0;
    for (const TPontosAno& p : pontos) {
        *barras << p.pontos;
        anos << QString::number(p.ano);
        maior = std::max(maior, p.pontos);
        menor = std::min(menor, p.pontos);
    }
    auto* serie = new QBarSeries(grafico);
    serie->append(barras);
    grafico->addSeries(serie);
    auto* x = new QBarCategoryAxis(grafico);
    x->append(anos);
    auto* y = new QValueAxis(grafico);
    y->setLabelFormat("%d");
    y->setRange(menor, maior);
    grafico->addAxis(x, Qt::AlignBottom);
    grafico->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(x);
    serie->attachAxis(y);
    return vista(grafico, pai, "graficopontos");
}

}  // namespace tarvello
