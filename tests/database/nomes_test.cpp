// The sample world is our own invention: the syllable tables must not compose the name of a
// company, of an existing club or of a well-known player.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "database/nomes.h"

using namespace tarvello;

namespace {

// Compared word by word from the start of a word, accents folded and case ignored.
const std::vector<std::string> kProibidos = {
    // companies
    "Hyundai", "Samsung", "Daewoo", "Kawasaki", "Mizuno", "Citizen", "Itaú", "Toyota", "Honda",
    "Yamaha",
    // existing clubs, or the towns that make one with a template
    "Shenhua", "Taishan", "Maccabi", "Hapoel", "Beitar", "Enyimba", "Esteghlal", "Sepah",
    "Atromitos", "Iraklis", "Vasas", "Bradford", "Ashton", "Ashford", "Utrecht", "Penafiel",
    "Ipatinga", "Akhisar", "Batumi", "Kutaisi", "Rustavi", "Samtredia", "Suwon", "Daegu", "Ulsan",
    "Busan", "Incheon", "Gwangju", "Bucheon", "Guangzhou", "Beijing", "Qingdao", "Esfahan",
    "Tabriz", "Venezia", "Brasov", "Craiova", "Debrecen", "Netanya", "Ashdod", "Kumasi", "Ilorin",
    // well-known players
    "Maldini", "Cannavaro", "Bonucci", "Ruggeri", "Schweinsteiger", "Thomas Müller", "Ronaldo",
    "Edílson", "Nascimento", "Figo", "Riquelme", "Valderrama", "Otamendi", "Karagounis",
    "Papadopoulos", "Nikolaidis", "Burak Yilmaz", "Ji-sung", "Young-pyo", "Dong-gook", "Kagawa",
    "Nakata", "Wu Lei", "Karimi", "Daei", "Taremi", "Nekounam", "Ben Haim", "Avi Cohen", "Kaladze",
    "Kvaratskhelia", "Stoichita", "Popescu"};

// " word word": each word folded to plain letters, each preceded by a space.
std::string dobra(const std::string& s) {
    std::string r, palavra;
    for (size_t k = 0; k <= s.size(); ++k) {
        if (k == s.size() || s[k] == ' ') {
            if (!palavra.empty()) r += " " + nomesimples(palavra, 1000);
            palavra.clear();
        } else {
            palavra += s[k];
        }
    }
    return r;
}

struct TAchado {
    std::string nome, proibido;
};

void confere(const std::string& nome, std::vector<TAchado>& achados) {
    // Folded once: the test checks about a million names, and under the sanitizers folding the
    // list again for each of them took longer than the test's time limit.
    static const std::vector<std::string> dobrados = [] {
        std::vector<std::string> r;
        for (const auto& p : kProibidos) r.push_back(dobra(p));
        return r;
    }();
    const std::string n = dobra(nome);
    for (size_t k = 0; k < kProibidos.size(); ++k)
        if (n.find(dobrados[k]) != std::string::npos) achados.push_back({nome, kProibidos[k]});
}

}  // namespace

TEST(NomesInventados, NenhumClubeNemJogadorReal) {
    std::vector<TAchado> achados;
    for (int i = 0; i <= static_cast<int>(Idioma::Georgiano); ++i) {
        const Idioma idioma = static_cast<Idioma>(i);
        Aleatorio a(1000 + static_cast<uint64_t>(i));
        // Club templates are drawn at random: thousands of clubs use every one of them, in
        // towns of every pair of syllables.
        std::set<std::string> formas;
        for (int k = 0; k < 4000; ++k) {
            const std::string lugar = nomelugar(a, idioma);
            const TNomeClube c = nomeclube(a, idioma, lugar);
            for (const std::string* s : {&lugar, &c.curto, &c.completo, &c.estadio})
                confere(*s, achados);
            std::string forma = c.curto;
            forma.replace(forma.find(lugar), lugar.size(), "%");
            formas.insert(forma);
        }
        EXPECT_GE(formas.size(), 3u) << "idioma " << i;
        for (int k = 0; k < 40000; ++k) confere(nomepessoa(a, idioma), achados);
    }
    for (const auto& f : achados) ADD_FAILURE() << f.nome << " contém " << f.proibido;
    EXPECT_TRUE(achados.empty());
}
