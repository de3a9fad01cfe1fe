// The history screens on a world with twenty seasons played: champions, top scorers, both
// rankings, a club's history and a coach's gallery must each open in well under 100 ms.
// The world is played once at start-up by the headless tool beside this program (about half a
// minute), or read from the saved game named by TARVELLO_JOGO20.
#include <QApplication>
#include <QComboBox>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "model/mundo.h"
#include "newgame/salvamento.h"
#include "records/screens/artilheiros_tela.h"
#include "records/screens/campeoes_tela.h"
#include "records/screens/galeria_tela.h"
#include "records/screens/ranking_clubes_tela.h"
#include "records/screens/ranking_tecnicos_tela.h"
#include "records/screens/historicoclube_tela.h"

using namespace tarvello;

namespace {

// The world every benchmark opens its screens on: main loads it once before any benchmark runs, so
// an iteration measures only building and showing a screen.
std::unique_ptr<Mundo> g_mundo;

// Builds, shows and lets Qt handle the events of one screen of type Tela per iteration, passing
// the shared world and any extra constructor arguments; the screen is destroyed at the end of each
// iteration, so its teardown is timed as well.
template <class Tela, class... Args>
void abre(benchmark::State& s, Args... args) {
    for (auto _ : s) {
        Tela t(*g_mundo, args...);
        t.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(&t);
    }
}

void Campeoes(benchmark::State& s) { abre<TelaCampeoes>(s); }
void Artilheiros(benchmark::State& s) { abre<TelaArtilheiros>(s); }
void RankingTecnicos(benchmark::State& s) { abre<TelaRankingTecnicos>(s); }
void RankingClubes(benchmark::State& s) { abre<TelaRankingClubes>(s); }
// Retrospecto opens the history of club 0.
void Retrospecto(benchmark::State& s) { abre<TelaRetrospecto>(s, 0); }
void Galeria(benchmark::State& s) {
    // Picks the coach with the most ranking points; only a strictly greater score replaces melhor,
    // so a tie keeps the lowest index, and with no coaches the loop does not run and coach 0 is
    // opened.
    int melhor = 0;
    for (size_t t = 0; t < g_mundo->tecnicos.size(); ++t)
        if (g_mundo->tecnicos[t].pontosranking >
            g_mundo->tecnicos[static_cast<size_t>(melhor)].pontosranking)
            melhor = static_cast<int>(t);
    abre<TelaGaleria>(s, melhor);
}
// The longest lists: every coach of the world, every scorer of all time.
void RankingTecnicosMundial(benchmark::State& s) {
    // Unlike abre, switches the screen to its world-wide list before it is shown, so the longest
    // coach ranking is drawn.
    for (auto _ : s) {
        TelaRankingTecnicos t(*g_mundo);
        t.mundial();
        t.show();
        QApplication::processEvents();
    }
}
void ArtilheirosDeSempreTodos(benchmark::State& s) {
    for (auto _ : s) {
        TelaArtilheiros t(*g_mundo);
        // The combo box is found by its object name "ver"; its last entry is selected before
        // mostratodos, so the full all-time list is laid out.
        auto* ver = t.findChild<QComboBox*>("ver");
        ver->setCurrentIndex(ver->count() - 1);  // "Melhores de Sempre"
        t.mostratodos();
        t.show();
        QApplication::processEvents();
    }
}
// Without a filter on the command line, the benchmarks run in this registration order.
BENCHMARK(Campeoes)->Unit(benchmark::kMillisecond);
BENCHMARK(RankingTecnicosMundial)->Unit(benchmark::kMillisecond);
BENCHMARK(ArtilheirosDeSempreTodos)->Unit(benchmark::kMillisecond);
BENCHMARK(Artilheiros)->Unit(benchmark::kMillisecond);
BENCHMARK(RankingTecnicos)->Unit(benchmark::kMillisecond);
BENCHMARK(RankingClubes)->Unit(benchmark::kMillisecond);
BENCHMARK(Retrospecto)->Unit(benchmark::kMillisecond);
BENCHMARK(Galeria)->Unit(benchmark::kMillisecond);

// The saved game to load: the path in TARVELLO_JOGO20 when it is set, otherwise a game made now by
// the tarvello-cli program beside this executable, written into a temporary folder named with the
// process id; an empty path when either command exits non-zero.
std::filesystem::path jogovinte(const char* programa) {
    if (const char* f = std::getenv("TARVELLO_JOGO20")) return f;
    const auto cli = std::filesystem::absolute(programa).parent_path() / "tarvello-cli";
    const auto pasta =
        std::filesystem::temp_directory_path() / ("bench_historico_" + std::to_string(::getpid()));
    const auto salvo = pasta / "vinte.s08";
    const std::string base =
        cli.string() + " gerar-base --destino " + pasta.string() + " >/dev/null";
    const std::string jogo = cli.string() + " simular --dados " + pasta.string() +
                             " --ligas 29,11 --estaduais --temporadas 20 --semente 7 --salvar " +
                             salvo.string() + " >/dev/null";
    // Both commands run through the shell with their output discarded, and the simulation starts
    // only after the base data was written successfully.
    if (std::system(base.c_str()) != 0 || std::system(jogo.c_str()) != 0) return {};
    return salvo;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    QApplication app(argc, argv);
    const auto arquivo = jogovinte(argv[0]);
    JogoCarregado j = carregajogo(arquivo, 1);
    // When the load gives no world, the error text is printed and the program stops with status 1
    // before any benchmark runs.
    if (!j.mundo) {
        std::fprintf(stderr, "sem o jogo de vinte temporadas: %s\n", j.erro.c_str());
        return 1;
    }
    g_mundo = std::move(j.mundo);
    // Prints the season reached and the sizes of the match-up and placing histories: how much
    // history the screens will walk.
    std::fprintf(stderr, "temporada %d, %zu confrontos, %zu colocados\n", g_mundo->estado.temporada,
                 g_mundo->confrontos.size(), g_mundo->historicocolocados.size());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Only the temporary folder this program made is removed; a game named by TARVELLO_JOGO20
    // stays, and a failed removal is ignored through ec.
    if (!std::getenv("TARVELLO_JOGO20")) {
        std::error_code ec;
        std::filesystem::remove_all(arquivo.parent_path(), ec);
    }
    return 0;
}
