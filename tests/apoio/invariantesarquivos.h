#pragma once
// What the safe team-file readers promise about every record they accept, whatever the bytes:
// shared by the mutation tests and the fuzz target. Each check returns "" or the broken promise.
#include <string>

#include "database/arquivos.h"
#include "model/tipos.h"

namespace tarvello::teste {

// A player the team editor could have written: a name of at most 30 characters without control
// characters, aged 16..42, abilities of his position (an outfield 0 stands for "none", drawn at
// load).
inline std::string conferejogador(const TString<35>& nome, int posicao, int idade, int h1, int h2) {
    if (nome.tamanho() > kMaxNomeJogadorArquivo) return "nome de jogador com mais de 30 caracteres";
    for (char ch : nome.bruto())
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            return "caractere de controle num nome";
    if (idade < kIdadeMinimaJogador || idade > kIdadeMaximaJogador) return "idade fora de 16..42";
    for (int h : {h1, h2})
        if (!habilidadedaposicao(posicao, h) && !(posicao != kGoleiro && h == 0))
            return "habilidade que o editor não dá à posição";
    return {};
}

inline std::string confereclube(const TArquivoClube& c) {
    const TCabecalhoClube& h = c.cabecalho;
    if (!paisvalido(h.pais)) return "país do clube fora da faixa";
    if (h.estado != kSemEstado && !estadovalido(h.estado)) return "estado fora da faixa";
    if (h.nivel > 25) return "nível acima de 25";
    if (h.nome.tamanhobruto > 25 || h.nomecompleto.tamanhobruto > 25 ||
        h.estadio.tamanhobruto > 30 || h.arquivo.tamanhobruto > 25 || h.escudo.tamanhobruto > 25 ||
        h.tecnico.tamanhobruto > 25)
        return "texto do cabeçalho além da capacidade";
    if (h.valido && !clubejogavel(c.elenco)) return "válido sem elenco jogável";
    for (int k = 0; k < kMaxJogadoresClube; ++k) {
        const TElencoClube& e = c.elenco;
        if (e.nome[k].tamanhobruto > 35) return "nome de jogador além da capacidade";
        if (slotlivre(e.nome[k])) continue;
        if (!posicaovalida(e.posicao[k])) return "posição fora da faixa";
        if (!habilidadevalida(e.habilidade1[k]) || !habilidadevalida(e.habilidade2[k]))
            return "habilidade fora da faixa";
        if (!paisvalido(e.pais[k])) return "nacionalidade fora da faixa";
        if (e.estrela[k] > 1 || e.status[k] > 1) return "estrela ou titular diferente de 0 e 1";
        if (auto erro = conferejogador(e.nome[k], e.posicao[k], e.idade[k], e.habilidade1[k],
                                       e.habilidade2[k]);
            !erro.empty())
            return erro;
    }
    return {};
}

inline std::string confereselecao(const TSelecao& s) {
    if (s.pais < 0 || s.pais >= kPersonalizado) return "país da seleção fora da faixa";
    if (s.nivel < 1 || s.nivel > 25) return "nível fora de 1..25";
    if (s.escudo.tamanhobruto > 30 || s.tecnico.tamanhobruto > 30)
        return "texto além da capacidade";
    if (s.numjogadores != slotsusados(s)) return "numjogadores diferente dos nomes";
    if ((s.valido != 0) != selecaojogavel(s)) return "válido diferente da regra";
    for (int k = 0; k < kMaxJogadoresSelecao; ++k) {
        if (s.nome[k].tamanhobruto > 35) return "nome de jogador além da capacidade";
        if (slotlivre(s.nome[k])) continue;
        if (!posicaovalida(s.posicao[k])) return "posição fora da faixa";
        if (!habilidadevalida(s.habilidade1[k]) || !habilidadevalida(s.habilidade2[k]))
            return "habilidade fora da faixa";
        if (s.estrela[k] > 1 || (s.escalacao[k] != 0 && s.escalacao[k] != 1))
            return "estrela ou titular fora de 0 e 1";
        if (auto erro = conferejogador(s.nome[k], s.posicao[k], s.idade[k], s.habilidade1[k],
                                       s.habilidade2[k]);
            !erro.empty())
            return erro;
    }
    return {};
}

// Whole-file content through both safe decoders: "" when every promise holds.
inline std::string conferebytes(std::span<const uint8_t> bytes) {
    if (auto c = decodificaclube(bytes)) {
        if (bytes.size() != kTamanhoArquivoClube) return "clube aceito com tamanho errado";
        if (auto e = confereclube(*c); !e.empty()) return e;
        // Every value changed on the way in is told.
        if (codificaclube(*c) != codificaclube(*decodificaclubebruto(bytes)) && c.correcoes.empty())
            return "clube corrigido sem aviso";
        // What the reader accepts, written back and read again, is the same record.
        auto de_novo = decodificaclube(codificaclube(*c));
        if (!de_novo || codificaclube(*de_novo) != codificaclube(*c))
            return "clube muda ao ser regravado";
    }
    if (auto s = decodificaselecao(bytes)) {
        if (bytes.size() != kTamanhoArquivoSelecao) return "seleção aceita com tamanho errado";
        if (auto e = confereselecao(*s); !e.empty()) return e;
        // Every value changed on the way in is told, but the confederation, always worked out anew.
        TSelecao bruta = *decodificaselecaobruta(bytes);
        bruta.confederacao = s->confederacao;
        if (codificaselecao(*s) != codificaselecao(bruta) && s.correcoes.empty())
            return "seleção corrigida sem aviso";
        auto de_novo = decodificaselecao(codificaselecao(*s));
        if (!de_novo || codificaselecao(*de_novo) != codificaselecao(*s))
            return "seleção muda ao ser regravada";
    }
    return {};
}

}  // namespace tarvello::teste
