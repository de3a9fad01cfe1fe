#include "conferesalvamento.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

#include "model/mundo.h"
#include "newgame/salvamento.h"
#include "season/vez.h"

namespace tarvello::cli {
namespace {

namespace fs = std::filesystem;

std::vector<char> learquivo(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// First differing byte of two records, -1 when they are the same.
template <class T>
long primeirobyte(const T& a, const T& b) {
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    for (size_t i = 0; i < sizeof(T); ++i)
        if (x[i] != y[i]) return static_cast<long>(i);
    return -1;
}

// The 32-bit word around byte `k` of both records: what the game in memory holds and what the
// loaded one does.
template <class T>
std::string valores(const T& a, const T& b, long k) {
    const size_t i = static_cast<size_t>(k) & ~size_t{3};
    if (i + 4 > sizeof(T)) return {};
    int32_t x, y;
    std::memcpy(&x, reinterpret_cast<const unsigned char*>(&a) + i, 4);
    std::memcpy(&y, reinterpret_cast<const unsigned char*>(&b) + i, 4);
    return " (memória " + std::to_string(x) + ", carregado " + std::to_string(y) + ")";
}

template <class T>
std::string tabela(const char* nome, const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size())
        return std::string(nome) + ": " + std::to_string(a.size()) + " registros na memória, " +
               std::to_string(b.size()) + " no jogo carregado";
    for (size_t i = 0; i < a.size(); ++i)
        if (const long k = primeirobyte(a[i], b[i]); k >= 0)
            return std::string(nome) + "[" + std::to_string(i) + "] byte " + std::to_string(k) +
                   valores(a[i], b[i], k);
    return {};
}

template <class T>
std::string registro(const char* nome, const T& a, const T& b) {
    if (const long k = primeirobyte(a, b); k >= 0)
        return std::string(nome) + " byte " + std::to_string(k) + valores(a, b, k);
    return {};
}

}  // namespace

std::string primeiradiferenca(const Mundo& a, const Mundo& b) {
    for (std::string r :
         {registro("estado", a.estado, b.estado),
          tabela("jogadores", a.jogadores, b.jogadores),
          tabela("times", a.times, b.times),
          tabela("tecnicos", a.tecnicos, b.tecnicos),
          tabela("financas", a.financas, b.financas),
          tabela("ligas", a.ligas, b.ligas),
          registro("estaduais", a.estaduais, b.estaduais),
          tabela("partidas", a.partidas, b.partidas),
          tabela("historicos", a.historicos, b.historicos),
          tabela("confrontos", a.confrontos, b.confrontos),
          tabela("convocacoes", a.convocacoes, b.convocacoes),
          tabela("mensagens", a.mensagens, b.mensagens),
          tabela("transferencias", a.transferencias, b.transferencias),
          tabela("emprestimos", a.emprestimos, b.emprestimos),
          tabela("obras", a.obras, b.obras),
          tabela("amistosos", a.amistosos, b.amistosos),
          tabela("relatorios", a.relatorios, b.relatorios),
          tabela("eventosrelatorios", a.eventosrelatorios, b.eventosrelatorios),
          tabela("historicocolocados", a.historicocolocados, b.historicocolocados),
          tabela("historicotecnicos", a.historicotecnicos, b.historicotecnicos),
          tabela("historicoartilheiros", a.historicoartilheiros, b.historicoartilheiros),
          tabela("resultadosclubes", a.resultadosclubes, b.resultadosclubes),
          tabela("contratacoestecnicos", a.contratacoestecnicos, b.contratacoestecnicos),
          registro("chavestorneio", a.chavestorneio, b.chavestorneio),
          registro("chavesmundial", a.chavesmundial, b.chavesmundial),
          tabela("selecoes", a.selecoes, b.selecoes)})
        if (!r.empty()) return r;
    return {};
}

ConfereSalvamento::ConfereSalvamento(const fs::path& pasta, const std::string& nome)
    : pasta_(pasta / ("tarvello-" + nome + "-" + std::to_string(::getpid()))) {
    fs::create_directories(pasta_ / "a");
    fs::create_directories(pasta_ / "b");
}

ConfereSalvamento::~ConfereSalvamento() {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
}

std::string ConfereSalvamento::confere(Mundo& m) {
    copia_.reset();
    // Both files carry the same name, which a load takes as the game's save name.
    const fs::path a = pasta_ / "a" / "conferir.s08", b = pasta_ / "b" / "conferir.s08";
    const TString<50> nome = m.estado.nomearquivo;
    m.estado.nomearquivo.define(a.filename().string());
    const std::string erro = salvajogo(m, a);
    m.estado.nomearquivo = nome;
    if (!erro.empty()) return "o jogo não foi salvo: " + erro;
    JogoCarregado c = carregajogo(a, 1);
    if (!c.mundo) return "o jogo salvo não carrega: " + c.erro + " (" + c.motivo + ")";
    if (const std::string e = salvajogo(*c.mundo, b); !e.empty())
        return "o jogo carregado não foi salvo: " + e;
    c.mundo->estado.nomearquivo = nome;
    const std::vector<char> x = learquivo(a), y = learquivo(b);
    if (x != y) {
        size_t i = 0;
        while (i < x.size() && i < y.size() && x[i] == y[i]) ++i;
        const std::string r = primeiradiferenca(m, *c.mundo);
        return "os dois arquivos diferem no byte " + std::to_string(i) +
               (r.empty() ? std::string() : " (" + r + ")");
    }
    c.mundo->aleatorio = m.aleatorio;
    copia_ = std::move(c.mundo);
    return {};
}

std::string ConfereSalvamento::compara(Mundo& m) {
    if (!copia_) return {};
    std::string r = primeiradiferenca(m, *copia_);
    copia_.reset();
    return r;
}

void InteracaoConferida::turno(Mundo& m, int k, const TEventosTurno& eventos) {
    ia_.turno(m, k, eventos);
    if (!erro_.empty()) return;
    // One turn a date is checked, each coach's in his own dates: a check costs a save and a
    // load, and every turn of every date made a career with several coaches three times slower.
    const std::vector<int> ordem = ordemdavez(m);
    if (!ordem.empty() && k != ordem[static_cast<size_t>(m.estado.dataatual) % ordem.size()])
        return;
    // A save names the coach and club on turn in the world it writes; the copy loaded when the
    // date opened, which plays the date alongside, keeps the names of that save.
    const TEstadoJogo& e = m.estado;
    const auto tecnico = e.nometecnicosalvo;
    const auto time = e.nometimesalvo;
    if (std::string r = conferencia_.confere(m); !r.empty())
        erro_ = "vez do técnico " + std::to_string(k + 1) + ": " + r;
    m.estado.nometecnicosalvo = tecnico;
    m.estado.nometimesalvo = time;
    // Only the file round trip is wanted here; the date is compared from its opening.
    conferencia_.compara(m);
}

}  // namespace tarvello::cli
