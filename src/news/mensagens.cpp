/*
 * Turns game events into inbox messages and composes what the inbox shows. A (tipo, especie) pair
 * is looked up in a fixed catalogue that gives the sender, the subject and an inclusive range of
 * text ids; one id is drawn from the range when the message is posted. The message is appended to
 * m.mensagens and is addressed by its index from then on. Subject and sender lines are built when
 * shown, from tables of fixed pieces plus the current names of the player or club the message
 * refers to. Reading sets lido, and answering the fine question clears pergunta and may move
 * money.
 */
#include "news/mensagens.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "club/financas.h"
#include "model/limites.h"
#include "model/hoje.h"
#include "model/mundo.h"
#include "news/textos.h"

namespace tarvello {
namespace {

// One catalogue entry. remetente indexes kRemetentesMensagem, assunto indexes kAssuntosMensagem,
// textode..textoate is an inclusive range of ids into kTextosMensagem, and pergunta marks messages
// that carry the fine question.
struct TEntrada {
    int remetente;
    int assunto;  // 0: drawn among 5..7
    int textode;
    int textoate;
    bool pergunta;
};

// Text group of an injury of w weeks; {0, 0} when no text is written for that length.
std::pair<int, int> textoscontusao(int w) {
    if (w == 2) return {25, 27};
    if (w == 3) return {28, 29};
    if (w == 4) return {30, 31};
    if (w == 5 || w == 6) return {32, 35};
    if (w == 7) return {36, 37};
    if (w >= 8 && w <= 10) return {38, 41};
    if (w >= 15 && w <= 20) return {42, 45};
    return {0, 0};
}

bool entrada(int tipo, int especie, TEntrada& e) {
    switch (tipo) {
        case kMsgBoasVindas:
            if (especie == 0)
                e = {1, 1, 73, 73, false};
            else if (especie == 1)
                e = {1, 1, 1, 1, false};
            else
                return false;
            return true;
        case kMsgSuspensao:
            if (especie == 2)
                e = {1, 2, 12, 17, true};
            else if (especie == 3)
                e = {1, 2, 7, 11, true};
            else if (especie == 5)
                e = {1, 2, 4, 5, true};
            else if (especie == 10)
                e = {1, 2, 2, 2, true};
            else
                return false;
            return true;
        case kMsgJogador:
            switch (especie) {
                case 0: e = {3, 3, 18, 21, false}; return true;
                case 1: e = {3, 10, 67, 67, false}; return true;
                case 2: e = {3, 11, 53, 54, false}; return true;
                case 3: e = {3, 12, 55, 56, false}; return true;
                case 4: e = {3, 13, 57, 58, false}; return true;
                case 5: e = {3, 14, 59, 60, false}; return true;
                case 6: e = {3, 11, 62, 63, false}; return true;
                default: return false;
            }
        case kMsgContusao: {
            const auto [de, ate] = textoscontusao(especie);
            if (de == 0) return false;
            e = {5, 4, de, ate, false};
            return true;
        }
        case kMsgGoleada:
            if (especie != 0) return false;
            e = {2, 0, 46, 48, false};
            return true;
        case kMsgImprensa:
            if (especie == 0)
                e = {4, 8, 22, 24, false};
            else if (especie == 1)
                e = {1, 16, 70, 70, false};
            else
                return false;
            return true;
        case kMsgRacha:
            if (especie != 0) return false;
            e = {1, 9, 51, 52, false};
            return true;
        case kMsgVenda:
            if (especie != 0) return false;
            e = {1, 15, 69, 69, false};
            return true;
        case kMsgContrato:
            if (especie == 0)
                e = {1, 17, 71, 71, false};
            else if (especie == 1)
                e = {1, 18, 72, 72, false};
            else
                return false;
            return true;
        default: return false;
    }
}

// Out-of-range indexes give an empty name, so a subject whose player or club no longer exists just
// loses the name.
std::string nomejogador(const Mundo& m, int j) {
    if (j < 0 || j >= static_cast<int>(m.jogadores.size())) return {};
    return m.jogadores[j].nome.utf8();
}

std::string nometime(const Mundo& m, int t) {
    if (t < 0 || t >= static_cast<int>(m.times.size())) return {};
    return m.times[t].nome.utf8();
}

bool indicevalido(const Mundo& m, int i) {
    return i >= 0 && i < static_cast<int>(m.mensagens.size());
}

}  // namespace

int enviamensagem(Mundo& m, int time, int tipo, int especie, int jogador, int outro, int valor) {
    TEntrada e{};
    if (!entrada(tipo, especie, e)) return -1;
    if (tipo == kMsgVenda && jogador < 1) return -1;
    // The new-signing press note and the sale notice go to the club of the current coach, whatever
    // time was passed.
    if ((tipo == kMsgImprensa && especie == 0) || tipo == kMsgVenda) time = m.estado.timeatual;

    TMensagem msg{};
    msg.time = time;
    msg.data = datahoje(m);
    msg.remetente = e.remetente;
    msg.assunto = e.assunto != 0 ? e.assunto : 5 + m.sorteia(3);
    // Draws one text when the range holds more than one id: a 2-game suspension (12..17) adds
    // sorteia(6) to 12. A single-id range such as 73 is used as is.
    msg.texto =
        e.textoate > e.textode ? e.textode + m.sorteia(e.textoate - e.textode + 1) : e.textode;
    msg.pergunta = e.pergunta ? 1 : 0;
    // Welcome, rout and the press rumour (especie 1, text 70) name no player. Every other message
    // keeps jogador, which the subject and sender lines read back.
    if (tipo != kMsgBoasVindas && tipo != kMsgGoleada && !(tipo == kMsgImprensa && especie == 1))
        msg.jogador = jogador;
    // outro is kept only where a subject names a second party: the second player of a training
    // fight (subject 13), the club of a signing (subject 8) and the club in a sale (subject 15).
    if ((tipo == kMsgJogador && especie == 4) || (tipo == kMsgImprensa && especie == 0) ||
        tipo == kMsgVenda)
        msg.outro = outro;
    if (tipo == kMsgVenda) msg.valor = valor;
    m.mensagens.push_back(msg);
    // Messages are only appended here, so the returned index stays the message's id for the inbox
    // and for respondepergunta.
    return static_cast<int>(m.mensagens.size()) - 1;
}

void desvinculamensagens(Mundo& m, int time) {
    // -1 matches no club index, so these messages drop out of naolidas, perguntaspendentes and the
    // inbox. They still stay in the table, so every index is kept.
    for (auto& msg : m.mensagens)
        if (msg.time == time) msg.time = -1;
}

void enviaboasvindas(Mundo& m) {
    // The count is capped at kMaxHumanos, so timedotecnico is read only within that bound;
    // negative entries are skipped.
    const int n = std::min(m.estado.numtecnicoshumanos, kMaxHumanos);
    for (int i = 0; i < n; ++i) {
        const int t = m.estado.timedotecnico[i];
        if (t >= 0) enviamensagem(m, t, kMsgBoasVindas, 0);
    }
}

std::string assuntomensagem(const Mundo& m, const TMensagem& msg, int timevisto) {
    // Subjects outside 1..kNumAssuntos give an empty line. Subject 1 names the club the inbox is
    // viewed for (timevisto), not msg.time. The other subjects put the player before or after the
    // fixed piece, and subject 13 joins two players with " e ".
    if (msg.assunto < 1 || msg.assunto > kNumAssuntos) return {};
    const std::string a(kAssuntosMensagem[msg.assunto]);
    switch (msg.assunto) {
        case 1: return a + nometime(m, timevisto);
        case 2:
        case 4: return nomejogador(m, msg.jogador) + a;
        case 8:
        case 15: return nomejogador(m, msg.jogador) + a + nometime(m, msg.outro);
        case 9:
        case 14:
        case 17:
        case 18: return a + nomejogador(m, msg.jogador);
        case 13: return a + nomejogador(m, msg.jogador) + " e " + nomejogador(m, msg.outro);
        default: return a;
    }
}

std::string remetentemensagem(const Mundo& m, const TMensagem& msg) {
    // Only sender 3 is personal: it is followed by the player's current name.
    if (msg.remetente < 1 || msg.remetente > 5) return {};
    std::string r(kRemetentesMensagem[msg.remetente]);
    if (msg.remetente == 3) r += nomejogador(m, msg.jogador);
    return r;
}

std::string corpomensagem(const TMensagem& msg) {
    if (msg.texto < 1 || msg.texto > kNumTextos) return {};
    std::string r(kTextosMensagem[msg.texto]);
    // Text 69 ends mid-sentence and is completed with the sale value from msg.valor.
    if (msg.texto == 69) r += textodinheiromil(msg.valor);
    return r;
}

void lemensagem(Mundo& m, int indice) {
    if (indicevalido(m, indice)) m.mensagens[indice].lido = 1;
}

void respondepergunta(Mundo& m, int indice, bool multar) {
    if (!indicevalido(m, indice)) return;
    TMensagem& msg = m.mensagens[indice];
    if (!msg.pergunta) return;  // answered already: a second answer does nothing
    // Cleared before any check, so Não, a missing player or a player who left the club all end the
    // question for good.
    msg.pergunta = 0;
    const int time = msg.time, j = msg.jogador;
    // The fine applies only when the player still belongs to the club the message was sent to; a
    // jogador of 0 or below means no player.
    if (!multar || time < 0 || time >= static_cast<int>(m.times.size()) || j <= 0 ||
        j >= static_cast<int>(m.jogadores.size()) || m.jogadores[j].time != time)
        return;
    // Rounded to the nearest unit: a salary of 1234 gives 370 (from 370.2). A salary of 1 gives 0,
    // and then nothing is moved and no complaint is sent.
    const int64_t multa = std::llrint(m.jogadores[j].salario * 0.3);
    if (multa <= 0) return;
    // The fine goes into the club's cash and comes off the season's wage total by the same amount,
    // both clamped by limitadinheiro. The wage side is skipped when financas has no entry for the
    // club.
    m.times[time].dinheiro = limitadinheiro(int64_t{m.times[time].dinheiro} + multa);
    if (time < static_cast<int>(m.financas.size()))
        m.financas[time].salarios = limitadinheiro(int64_t{m.financas[time].salarios} - multa);
    // The player answers with a complaint: kind 0 of the player messages, texts 18..21, from
    // sender 3, asking no question.
    enviamensagem(m, time, kMsgJogador, 0, j);
}

std::vector<int> perguntaspendentes(const Mundo& m, int time) {
    std::vector<int> r;
    // Ascending index is posting order, so the oldest pending question comes first.
    for (size_t i = 0; i < m.mensagens.size(); ++i) {
        const TMensagem& msg = m.mensagens[i];
        if (msg.time == time && !msg.lido && msg.pergunta == 1) r.push_back(static_cast<int>(i));
    }
    return r;
}

int naolidas(const Mundo& m, int time) {
    int n = 0;
    for (const auto& msg : m.mensagens)
        if (msg.time == time && !msg.lido) ++n;
    return n;
}

std::string textonaolidas(int n) {
    // Zero and negative counts both read as no news.
    if (n <= 0) return "Sem novas notícias";
    if (n == 1) return "1 notícia não lida";
    return std::to_string(n) + " notícias não lidas";
}

}  // namespace tarvello
