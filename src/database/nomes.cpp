/*
 * Generates names for people, towns, clubs and stadiums from per-language tables of syllable
 * halves and templates. idiomade picks a language for a country number. nomepessoa and nomelugar
 * glue one piece from each of two lists and redraw until the length, counted in CP1252 bytes,
 * fits. nomeclube fills club and stadium templates with a town given by the caller and a person
 * from nomepessoa. nomesimples reduces any name to lower-case ASCII letters.
 */
#include "database/nomes.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "model/texto.h"

namespace tarvello {
namespace {

using Lista = std::vector<std::string_view>;

// Holds one language's material. Every list must be non-empty, since escolhe indexes it by
// a.sorteia of its size. An entry may itself be empty, which lets the other half stand alone.
struct TDadosIdioma {
    Lista nome1, nome2;    // first name = one of each
    Lista sobre1, sobre2;  // surname = one of each
    Lista lugar1, lugar2;  // town = one of each
    // Club name templates, short and full: '%' is the town.
    std::vector<std::pair<std::string_view, std::string_view>> clubes;
    // Stadium templates: '%' is the town, '@' a person's name.
    Lista estadios;
    int apelido = 0;  // percent of players known by one name only
};

// Returns the table entry for language i. The table is built once, on the first call, and lives
// for the whole program, so the returned reference and the string_views into its literals stay
// valid.
const TDadosIdioma& dados(Idioma i) {
    // The lambda fills each slot by assigning an aggregate in member order: nome1, nome2, sobre1,
    // sobre2, lugar1, lugar2, clubes, estadios, apelido.
    static const std::array<TDadosIdioma, 22> tabela = [] {
        std::array<TDadosIdioma, 22> t;
        // Example: "Ro" + "naldir" and "Bar" + "reira" give "Ronaldir Barreira", 17 bytes, inside
        // nomepessoa's 3..20. apelido 30 makes a one-word name whenever sorteia(100) draws below
        // 30.
        t[static_cast<int>(Idioma::PortuguesBR)] = {
            {"Ro", "Val", "Ed", "Jo", "Ri", "Fa", "Lu", "Ge", "Ad", "Cle", "Dan", "Ma", "Wel", "Ju",
             "Tar", "Ed", "Ni", "Ar"},
            {"naldir", "élcio", "son", "ércio", "ão", "inho", "ano", "uel", "ério", "ário", "andro",
             "imar", "ton", "ismar", "ivaldo", "elino"},
            {"Bar", "Cor", "Fer", "Mon", "Pe", "Quei", "Tor", "Vas", "Al", "San", "Mar", "Ro", "Ca",
             "Ma", "Go", "Bra", "Li", "Nas"},
            {"reira", "tes", "rão", "galves", "ado", "roz", "minho", "ches", "cedo", "alho",
             "teiro", "ago", "ares", "ino", "dim", "covado"},
            {"Ita", "Ara", "Cam", "Pira", "Jaca", "Bara", "Mara", "Tau", "Ibi", "Gua", "Cara", "Ju",
             "Ipa", "Tupi", "Coti", "Itu"},
            {"baí", "tuba", "piranga", "rema", "quara", "poã", "nema", "tiba", "nhém", "boré",
             "raci", "mbé", "rana", "tanha", "guaçu", "jaré"},
            {{"Atlético %", "Clube Atlético %"},
             {"Esporte %", "Esporte Clube %"},
             {"União %", "União Esportiva %"},
             {"Sport %", "Sport Club %"},
             {"América %", "América Futebol Clube %"},
             {"Operário %", "Operário F. C. %"},
             {"Ferroviário %", "Associação Ferroviária %"},
             {"%", "Sociedade Esportiva %"},
             {"Independente %", "Independente F. C. %"},
             {"Cruzeiro %", "Cruzeiro Esporte Clube %"},
             {"Guarani %", "Guarani Futebol Clube %"},
             {"Ypiranga %", "Ypiranga Clube %"}},
            {"Estádio @", "Arena %", "Estádio Municipal de %", "Estádio @"},
            30};
        // "Vila " and "Santa " end in a space, so nomelugar adds a second prefix after them: "Vila
        // " + "Tor" + "gueira" gives "Vila Torgueira".
        t[static_cast<int>(Idioma::PortuguesPT)] = {
            {"Ru", "Jo", "Tia", "Nu", "Hél", "Fi", "Ar", "Ma", "Vas", "Du", "Gon", "Lou"},
            {"i", "ão", "lo", "no", "der", "pe", "mando", "rco", "co", "arte", "çalo", "renço"},
            {"Car", "Fon", "Mo", "Pin", "Sal", "Ta", "Va", "Quin", "Ro", "Ber", "Lo", "Ga"},
            {"valho", "seca", "reira", "heiro", "gado", "vares", "rela", "tela", "drigues",
             "nardes", "bato", "mes"},
            {"Vila ", "Santa ", "Al", "Bra", "Es", "Fa", "Mi", "Ou", "Pe", "Tor", "Val", "Sou"},
            {"vada", "rães", "toso", "mião", "rinhal", "dral", "nosa", "res", "onha", "lheiros",
             "sela", "gueira"},
            {{"Sporting %", "Sporting Clube de %"},
             {"FC %", "Futebol Clube de %"},
             {"Académico %", "Académico de %"},
             {"Desportivo %", "Grupo Desportivo de %"},
             {"União %", "União Desportiva de %"},
             {"Vitória %", "Vitória Sport Clube %"}},
            {"Estádio Municipal de %", "Estádio @", "Estádio do %"},
            5};
        // Three town prefixes here end in a space. The pair {"%", "Club Social y Deportivo %"}
        // gives a short name that is the bare town.
        t[static_cast<int>(Idioma::Espanhol)] = {
            {"Ma", "Jo", "Die", "Ser", "Ra", "Fe", "Gon", "Ni", "Pa", "Ja", "Ro", "Lu", "Ed",
             "Cris", "Ig", "Ma"},
            {"tías", "sé", "go", "gio", "miro", "derico", "zalo", "colás", "blo", "vier", "drigo",
             "cas", "uardo", "tian", "nacio", "riano"},
            {"Gar", "Fer", "Mar", "Rod", "Ló", "Sán", "Val", "Al", "Cas", "Qui", "Bal", "Men", "Ot",
             "Ri", "Ur", "Za"},
            {"ciarena", "rández", "tinoli", "rigo", "pez", "chez", "derrosa", "maraz", "tellano",
             "roga", "bín", "doza", "avide", "quena", "ibe", "vala"},
            {"San ", "Villa ", "Puerto ", "Cor", "Mar", "Val", "Tal", "Que", "Ri", "Sal", "Bel",
             "Lo", "Ca", "Al"},
            {"ada", "illo", "ena", "oca", "anca", "ejo", "uria", "aga", "ares", "osa", "era",
             "onda", "ito", "ayo"},
            {{"Atlético %", "Club Atlético %"},
             {"Deportivo %", "Club Deportivo %"},
             {"Racing %", "Racing Club %"},
             {"Unión %", "Unión Deportiva %"},
             {"Sporting %", "Sporting Club %"},
             {"Real %", "Real Club %"},
             {"%", "Club Social y Deportivo %"},
             {"Juventud %", "Club Juventud %"},
             {"Independiente %", "Club Independiente %"}},
            {"Estadio @", "Estadio Municipal %", "Estadio de %"},
            3};
        // "Pro % Calcio" places the town in the middle: with town "Borago" the full name is "Pro
        // Borago Calcio".
        t[static_cast<int>(Idioma::Italiano)] = {
            {"Ales", "Fa", "Mar", "Gian", "Lo", "Ri", "Fran", "Da", "Ste", "Mas", "Pa", "Car"},
            {"sandro", "brizio", "co", "luca", "renzo", "ccardo", "cesco", "niele", "fano", "simo",
             "olo", "lo"},
            {"Ber", "Fer", "Ca", "Ros", "Mar", "Gal", "Tor", "Bo", "Ma", "Del", "Ru", "Si"},
            {"nardelli", "raresi", "ppalardo", "setti", "chetti", "lorini", "tora", "nuzzi",
             "ldoni", "vecchio", "gnoli", "monetti"},
            {"Bor", "Cas", "Mon", "Val", "Ter", "Lu", "Pie", "Ro", "Ca", "Sa", "Fe", "Ven"},
            {"ago", "ello", "ona", "ino", "ara", "erba", "etta", "iano", "uzzo", "ento", "ola",
             "ese"},
            {{"%", "Associazione Calcio %"},
             {"AC %", "Associazione Calcio %"},
             {"US %", "Unione Sportiva %"},
             {"Sporting %", "Sporting Club %"},
             {"Virtus %", "Virtus %"},
             {"Pro %", "Pro % Calcio"}},
            {"Stadio @", "Stadio Comunale %", "Stadio %"},
            0};
        // The stadium templates join a town or person to a suffix with a hyphen, as "@-Stadion"
        // with a person's full name. apelido 0 means no one-word player names.
        t[static_cast<int>(Idioma::Alemao)] = {
            {"Lu", "Ma", "Jo", "Ste", "Tho", "Se", "Kar", "Ul", "Die", "Flo", "Ber", "Wer"},
            {"kas", "rkus", "nas", "fan", "mas", "bastian", "sten", "rich", "ter", "rian", "nd",
             "ner"},
            {"Schwan", "Hof", "Kra", "Mel", "Wag", "Bau", "Schu", "Kel", "Brau", "Zim", "Lem",
             "Wol"},
            {"stetter", "mann", "mer", "ler", "ner", "er", "bert", "ling", "nhofer", "mermann",
             "berg", "frath"},
            {"Ober", "Nie", "Wal", "Hoh", "Alt", "Stein", "Ros", "Lin", "Neu", "Grün", "Fal",
             "Eich"},
            {"burg", "hofen", "dorf", "feld", "heim", "stadt", "bach", "berg", "hagen", "ingen",
             "au", "see"},
            {{"FC %", "1. FC %"},
             {"SV %", "Sportverein %"},
             {"VfB %", "VfB %"},
             {"TSV %", "TSV %"},
             {"Eintracht %", "Eintracht %"},
             {"Fortuna %", "Fortuna %"},
             {"SC %", "Sportclub %"}},
            {"@-Stadion", "%-Arena", "Stadion %"},
            0};
        // Each short/full pair uses the same town; "Olympique %" and "Stade %" repeat the short
        // form as the full one.
        t[static_cast<int>(Idioma::Frances)] = {
            {"Thi", "Ju", "Ma", "Oli", "An", "Ni", "Ber", "Lau", "Clé", "Ra", "Yo", "Fré"},
            {"erry", "lien", "thieu", "vier", "toine", "colas", "nard", "rent", "ment", "phaël",
             "ann", "déric"},
            {"Du", "Le", "Ro", "Mar", "Ber", "Fon", "Gi", "La", "Mo", "Cha", "Bou", "Per"},
            {"bois", "fèvre", "bert", "chand", "trand", "taine", "rard", "combe", "reau", "puis",
             "langer", "rin"},
            {"Mont", "Beau", "Ver", "Char", "Cla", "Sain", "Lan", "Ro", "Mar", "Ven", "Bour",
             "Châ"},
            {"ville", "mont", "lieu", "bonne", "gnac", "teau", "ais", "ère", "ac", "oise", "ange",
             "enne"},
            {{"FC %", "Football Club %"},
             {"AS %", "Association Sportive %"},
             {"Olympique %", "Olympique %"},
             {"Stade %", "Stade %"},
             {"Racing %", "Racing Club %"},
             {"US %", "Union Sportive %"}},
            {"Stade @", "Stade Municipal %", "Stade de %"},
            0};
        // These templates put the town first, as "% United". "Ja" appears twice in nome1, which
        // doubles its chance of being drawn.
        t[static_cast<int>(Idioma::Ingles)] = {
            {"Ja", "Mi", "Da", "Ste", "Ro", "Chris", "Ty", "Ha", "Wes", "Gra", "Ol", "Ja"},
            {"mes", "chael", "vid", "ven", "bert", "topher", "ler", "rry", "ley", "ham", "iver",
             "ke"},
            {"Ald", "Bram", "Cart", "Dun", "Fair", "Hol", "Kings", "Mor", "Pres", "Thorn", "Whit",
             "Sted"},
            {"ley", "shaw", "wright", "ford", "cloth", "ton", "by", "gan", "cott", "hill", "field",
             "man"},
            {"Ald", "Bram", "Cress", "Dun", "Elm", "Fair", "Glen", "Hal", "Kell", "Lang", "Nor",
             "Rud", "Stan", "Thorn", "Wes"},
            {"ford", "bury", "ton", "ham", "field", "wick", "mouth", "ley", "worth", "bridge",
             "stead", "pool", "dale", "gate"},
            {{"% United", "% United FC"},
             {"% City", "% City FC"},
             {"% Town", "% Town FC"},
             {"% Rovers", "% Rovers FC"},
             {"% Athletic", "% Athletic FC"},
             {"% Wanderers", "% Wanderers FC"},
             {"% Albion", "% Albion FC"},
             {"% County", "% County FC"}},
            {"% Park", "@ Ground", "% Road", "@ Stadium"},
            0};
        // Empty syllables let a whole first name stand alone ("Ruud" + ""). sobre1 holds
        // particles: "van " + "Berg" gives "van Berg", "" + "Dijk" gives "Dijk", and "Ver" +
        // "hoeven" gives "Verhoeven".
        t[static_cast<int>(Idioma::Holandes)] = {
            {"Ja", "Pie", "Ruud", "Wes", "Ar", "Dirk", "Bram", "Ste", "Kees", "Joost"},
            {"n", "ter", "", "ley", "jen", "", "", "fan", "", ""},
            {"van ", "de ", "van der ", "", "Ver", "Bak", "Jan", "Smeu", "Dek", "Vis"},
            {"Berg", "Vries", "Linden", "Meer", "hoeven", "ker", "sen", "lders", "kers", "ser",
             "Dijk", "Wal"},
            {"Zwa", "Dor", "Lee", "Hel", "Vel", "Gro", "Oos", "Ber", "Ap", "Del"},
            {"ndam", "recht", "hoven", "ingen", "lo", "veen", "wijk", "meer", "horst", "dijk"},
            {{"FC %", "Football Club %"},
             {"SC %", "Sportclub %"},
             {"VV %", "Voetbalvereniging %"},
             {"% Boys", "% Boys"}},
            {"Stadion %", "@ Stadion", "%-Park"},
            0};
        // nome2 includes "", so "Ivan" can appear alone.
        t[static_cast<int>(Idioma::Eslavo)] = {
            {"Ale", "Dmi", "Ser", "Ivan", "Mi", "Pa", "Ni", "Bo", "Vla", "Mar", "Ste", "To"},
            {"ksandr", "tri", "gei", "", "ro", "vel", "kola", "ris", "dimir", "ko", "fan", "mas"},
            {"Pet", "Iva", "Ko", "No", "Sme", "Vol", "Kra", "Mar", "Po", "Zhu", "Dra", "Bel"},
            {"rov", "novic", "valski", "vak", "tanin", "kov", "sic", "enko", "povic", "kin", "gan",
             "anov"},
            {"Bel", "Nov", "Kra", "Zla", "Pol", "Dob", "Vel", "Star", "Mir", "Lub", "Kos", "Tor"},
            {"grad", "ovo", "ica", "nik", "sk", "ava", "ets", "ograd", "ansk", "opol", "ino",
             "ovac"},
            {{"FK %", "Fudbalski Klub %"},
             {"Dinamo %", "Dinamo %"},
             {"Lokomotiv %", "Lokomotiv %"},
             {"Spartak %", "Spartak %"},
             {"Slavia %", "Slavia %"},
             {"Metalurg %", "Metalurg %"}},
            {"Stadion %", "Stadion @", "Gradski Stadion %"},
            0};
        // Three of the ten nome2 entries are empty, so a drawn nome1 such as "Lars" often stands
        // alone. "%vallen" fuses the town into one word.
        t[static_cast<int>(Idioma::Nordico)] = {
            {"Lars", "Nils", "Erik", "Mag", "Hen", "Ol", "Ste", "Jo", "Kas", "Bjør"},
            {"", "", "", "nus", "rik", "af", "ffen", "nas", "per", "n"},
            {"Lund", "Berg", "Jo", "Niel", "Ander", "Holm", "Dahl", "Sand", "Ek", "Strand"},
            {"qvist", "gren", "hansen", "sen", "sson", "berg", "ström", "vik", "lund", "by"},
            {"Hel", "Ska", "Nor", "Lund", "Öst", "Bjør", "Frö", "Hal", "Kal", "Tro"},
            {"by", "vik", "holm", "stad", "sund", "borg", "rup", "heim", "fors", "köping"},
            {{"% IF", "% Idrottsförening"},
             {"% FK", "% Fotballklubb"},
             {"% BK", "% Boldklub"},
             {"IK %", "Idrottsklubben %"}},
            {"% Stadion", "@ Arena", "%vallen"},
            0};
        // The short template "%spor" attaches the suffix directly to the town name.
        t[static_cast<int>(Idioma::Turco)] = {
            {"Mu", "Ha", "Em", "Bur", "Ser", "Ar", "Vol", "Tol", "Ke", "Sel"},
            {"rat", "kan", "re", "ak", "dar", "da", "kan", "ga", "rem", "çuk"},
            {"Yil", "Kara", "Ak", "Öz", "Çe", "Ay", "Sa", "Er", "Tek", "Gü"},
            {"man", "kaya", "soy", "türk", "lik", "din", "hin", "dem", "in", "nes"},
            {"Kara", "Ak", "Göz", "Bur", "Ay", "Ada", "Kay", "Sa", "Er", "Te"},
            {"kent", "dere", "yurt", "köy", "tas", "ova", "bahçe", "yayla", "pinar", "pe"},
            {{"%spor", "% Spor Kulübü"},
             {"% Belediye", "% Belediyespor"},
             {"% Gençlik", "% Gençlikspor"}},
            {"% Stadi", "@ Stadi"},
            0};
        // There are only three club pairs, so each is drawn with a chance of one in three.
        t[static_cast<int>(Idioma::Grego)] = {
            {"Yia", "Dim", "Kos", "Nik", "Ge", "Va", "Thanas", "Sta", "Chris", "Pa"},
            {"nnis", "itris", "tas", "os", "orgios", "silis", "is", "vros", "tos", "nos"},
            {"Pap", "Kara", "Geor", "Alex", "Nik", "Kon", "Sta", "Vla", "Mav", "Dim"},
            {"adelis", "goudas", "giou", "iou", "omitis", "stantinou", "thopoulos", "chos", "ridis",
             "akis"},
            {"Ath", "Pla", "Kal", "Ther", "Lar", "Kor", "Mes", "Xan", "Kav", "Ios"},
            {"ikos", "ia", "ada", "ina", "ona", "ama", "opolis", "itsa", "ini", "ala"},
            {{"% FC", "% Football Club"},
             {"Athlitikos %", "Athlitikos %"},
             {"Gymnastikos %", "Gymnastikos %"}},
            {"Stadio %", "Stadio @"},
            0};
        // "Radu" sits whole in sobre1, so "Radu" + "lescu" gives "Radulescu".
        t[static_cast<int>(Idioma::Romeno)] = {
            {"Ad", "Ci", "Flo", "Ga", "Io", "Mi", "Ra", "Vla", "Co", "Bog"},
            {"rian", "prian", "rin", "briel", "nel", "hai", "du", "d", "stel", "dan"},
            {"Po", "Ni", "Stoi", "Du", "Ma", "Con", "Radu", "Mun", "Ta", "Lu"},
            {"pelea", "colae", "chianu", "mitru", "rin", "stantin", "lescu", "teanu", "nase", "pu"},
            {"Bra", "Ti", "Cra", "Plo", "Ar", "Si", "Pi", "Con", "Ba", "Su"},
            {"dova", "mara", "lenti", "mesti", "gura", "vanu", "lita", "ceni", "dana", "rova"},
            {{"FC %", "Fotbal Club %"},
             {"CS %", "Clubul Sportiv %"},
             {"Sportul %", "Sportul %"},
             {"Unirea %", "Unirea %"}},
            {"Stadionul %", "Stadionul @"},
            0};
        // sobre2 begins with "", so "Nagy" can stand as the whole surname.
        t[static_cast<int>(Idioma::Hungaro)] = {
            {"Zol", "Ba", "Ist", "La", "Gá", "Pé", "Ti", "Ák"},
            {"tán", "lázs", "ván", "jos", "bor", "ter", "bor", "os"},
            {"Nagy", "Ko", "Sza", "Hor", "Var", "Kis", "Mol", "Tó"},
            {"", "vács", "bó", "váth", "ga", "s", "nár", "th"},
            {"Debre", "Kecs", "Szol", "Nyír", "Pé", "Gyo", "Mis", "Sze", "Eger", "Tata"},
            {"halom", "szeg", "récs", "háza", "csvár", "rfalu", "dény", "vég", "vár", "falva"},
            {{"% FC", "% Futball Club"}, {"% SE", "% Sport Egyesület"}, {"% TE", "% Torna Egylet"}},
            {"% Stadion", "@ Stadion"},
            0};
        // lugar1 mixes "Al ", which makes nomelugar add a second prefix, with empty entries that
        // leave the lugar2 syllable alone as the town. sobre1 "Al " joined to "Harbi" gives "Al
        // Harbi".
        t[static_cast<int>(Idioma::Arabe)] = {
            {"Mo", "Ah", "Kha", "Yo", "Sa", "Ha", "Ab", "Ka", "Mus", "Ta"},
            {"hamed", "med", "led", "ussef", "lem", "mza", "del", "rim", "tafa", "rek"},
            {"Al ", "El ", "Ben ", "", "Ha", "Ma", "Sa", "Ka"},
            {"Ghamdi", "Masri", "Amrani", "Shahri", "ddad", "nsour", "idi", "mal", "Tounsi",
             "Harbi"},
            {"Al ", "", "", "Ka", "Ra", "Ja", "Sha", "Ta", "Ma", "Fa", "Da", "Za", "Qa"},
            {"bir", "shid", "ddah", "riqa", "ifa", "rsa", "rah", "mam", "wiya", "dir"},
            {{"Al %", "Al % Club"},
             {"% SC", "% Sporting Club"},
             {"Ittihad %", "Al Ittihad %"},
             {"Nahda %", "Al Nahda %"}},
            {"Estádio %", "@ Stadium", "% Stadium"},
            0};
        // Every name and town list here has ten entries; "ta" appears twice in nome2.
        t[static_cast<int>(Idioma::Japones)] = {
            {"Hi", "Ta", "Ke", "Yu", "Shin", "Dai", "Ko", "Ma", "Ryo", "Sho"},
            {"roshi", "kashi", "nji", "ki", "ji", "suke", "ta", "sato", "ta", "go"},
            {"Naka", "Yama", "Ta", "Ka", "Sa", "Mo", "Hase", "Fuji", "Ino", "Ito"},
            {"mura", "moto", "naka", "wada", "zumi", "ri", "kashi", "kubi", "ue", "da"},
            {"Kawa", "Yama", "Naga", "Fuji", "Taka", "Mizu", "Hiro", "Oka", "Shima", "Kita"},
            {"sue", "moto", "tani", "numa", "oka", "kura", "da", "zawa", "yama", "gawa"},
            {{"% FC", "% Football Club"}, {"% SC", "% Sports Club"}, {"% United", "% United"}},
            {"% Stadium", "% Arena"},
            0};
        // sobre2 holds only "", so the surname is a single sobre1 entry. nome2 starts with a
        // hyphen, giving first names such as "Seo-ho".
        t[static_cast<int>(Idioma::Coreano)] = {
            {"Ha", "Seo", "Do", "Yeon", "Tae", "Eun", "Gyu", "Hwan"},
            {"-bin", "-ho", "-rim", "-gyeom", "-chan", "-on", "-seok", "-yul"},
            {"Kim", "Lee", "Park", "Choi", "Jung", "Kang", "Yoon", "Han"},
            {""},
            {"Hwa", "Seol", "Bong", "Ok", "Mun", "Ga", "Nae", "Sol", "Dal", "Byeol"},
            {"rim", "dong", "hyeon", "gok", "seon", "bit", "maru", "chon", "teo", "gol"},
            {{"% FC", "% Football Club"}, {"% Tigers", "% Tigers FC"}, {"% Stars", "% Stars FC"}},
            {"% Stadium", "% World Cup Stadium"},
            0};
        // nome2 holds only "", so the first part is a single nome1 entry. sobre2 has empty entries
        // too: "Wang" with "Wei" + "jie" gives "Wang Weijie".
        t[static_cast<int>(Idioma::Chines)] = {
            {"Li", "Wang", "Zhang", "Liu", "Chen", "Yang", "Zhao", "Huang", "Zhou", "Wu"},
            {""},
            {"Wei", "Kai", "Jun", "Hao", "Peng", "Tao", "Ming", "Qiang", "Bo", "Yi"},
            {"", "", "jie", "long", "fei", "", "hui", "", "wen", "xin"},
            {"Lan", "Mei", "Yun", "Song", "Fu", "Ping", "He", "Bai", "Jin", "Lu"},
            {"shan", "xi", "he", "ling", "gou", "po", "wan", "tang", "yuan", "kou"},
            {{"% FC", "% Football Club"},
             {"% Xinghuo", "% Xinghuo FC"},
             {"% Qingnian", "% Qingnian FC"}},
            {"% Stadium", "% Olympic Stadium"},
            0};
        // "@ Stadium" takes a person's full name, such as "Emanuel Okonkwo Stadium".
        t[static_cast<int>(Idioma::Africano)] = {
            {"Ema", "Sam", "Ko", "Obi", "Chi", "Ade", "Kwa", "Yaw", "Mam", "Ise"},
            {"nuel", "uel", "fi", "nna", "di", "mola", "me", "ba", "adou", "ka"},
            {"Okon", "Ade", "Mensa", "Eto", "Owu", "Nwa", "Ba", "Kou", "Diaw", "Tou"},
            {"kwo", "yemi", "h", "mbi", "su", "nko", "kary", "assi", "ara", "ré"},
            {"Abe", "Ilo", "Ogo", "Kuma", "Ena", "Aku", "Tema", "Oni", "Ibe", "Kano"},
            {"kuta", "lade", "mosho", "boro", "gu", "ye", "wa", "ado", "ja", "ta"},
            {{"% United", "% United FC"},
             {"% Stars", "% Stars FC"},
             {"% Rangers", "% Rangers FC"},
             {"% Comets", "% Comets FC"}},
            {"% Stadium", "@ Stadium"},
            0};
        // Three empty nome2 entries let "Ali", "Mehdi" or "Reza" stand alone when one of them is
        // drawn.
        t[static_cast<int>(Idioma::Persa)] = {
            {"Ali", "Mehdi", "Reza", "Ja", "Ma", "Kar", "Sa", "Hos"},
            {"", "", "", "vad", "soud", "im", "eed", "sein"},
            {"Sar", "Bah", "Nou", "Gol", "Mo", "Za", "Par", "Ash"},
            {"vandi", "zeri", "rangi", "ghani", "tabi", "dian", "vani", "rabi"},
            {"Dar", "Gol", "Kuh", "Bar", "Mar", "Ab", "Sang", "Tal", "Nar", "Bid"},
            {"abad", "dasht", "rud", "kan", "gerd", "saran", "van", "zar", "kuh", "deh"},
            {{"% FC", "% Football Club"}, {"Javanan %", "Javanan %"}, {"Omid %", "Omid %"}},
            {"% Stadium", "@ Stadium"},
            0};
        // "Ben " + "Shoham" gives the two-word surname "Ben Shoham".
        t[static_cast<int>(Idioma::Hebraico)] = {
            {"Yos", "Eli", "Ami", "Da", "Ye", "Ta", "Ro", "Av"},
            {"si", "ran", "r", "vid", "hoshua", "l", "nen", "i"},
            {"Ben ", "Co", "Le", "Ba", "Mi", "Sha", "Ka", "Pe"},
            {"Shoham", "dan", "vi", "rak", "zrahi", "lom", "tz", "retz"},
            {"Ra", "Pe", "Ne", "Ash", "Her", "Be", "Ki", "Ha", "Yav", "Ti"},
            {"anim", "gal", "sharon", "dor", "mon", "ot", "lim", "oz", "zur", "el"},
            {{"Ironi %", "Ironi %"}, {"Ihud %", "Ihud %"}, {"% FC", "% Football Club"}},
            {"% Stadium", "@ Stadium"},
            0};
        // "Le" appears twice in nome1, doubling its draw chance.
        t[static_cast<int>(Idioma::Georgiano)] = {
            {"Gi", "Le", "Da", "Zu", "Ma", "Ni", "Ka", "Le"},
            {"orgi", "vani", "vit", "rab", "muka", "ka", "kha", "ri"},
            {"Ardi", "Meli", "Gog", "Sal", "Be", "Lom", "Chi", "Tsi"},
            {"nelia", "kidze", "ashvili", "tuadze", "ridze", "bava", "pava", "tsadze"},
            {"Ba", "Ku", "Zu", "Te", "Go", "Po", "Sam", "Rus", "Mar", "Kha"},
            {"geti", "mani", "khevi", "nauri", "zeni", "tlia", "sheti", "ruli", "leti", "doni"},
            {{"Dinamo %", "Dinamo %"}, {"Torpedo %", "Torpedo %"}, {"FC %", "Football Club %"}},
            {"% Stadium", "@ Arena"},
            0};
        return t;
    }();
    // The enum's integer value is the index, so it must be below 22.
    return tabela[static_cast<int>(i)];
}

// Draws one entry. The index is a.sorteia(l.size()), so l must not be empty.
std::string_view escolhe(Aleatorio& a, const Lista& l) {
    return l[static_cast<size_t>(a.sorteia(static_cast<int>(l.size())))];
}

// Measures length as the game stores it: bytes after conversion to CP1252, where an accented
// letter counts once. "Itabaí" is 7 bytes in UTF-8 but 6 here.
size_t tamanhocp(const std::string& s) { return utf8paraCp1252(s).size(); }

// Copies the template byte by byte, putting lugar for each '%' and pessoa for each '@'. UTF-8
// letters pass intact, since all their bytes are 0x80 or above and never match either sign. A
// template without '@', as every club template is, ignores pessoa.
std::string substitui(std::string_view modelo, const std::string& lugar,
                      const std::string& pessoa) {
    std::string s;
    for (char c : modelo) {
        if (c == '%') {
            s += lugar;
        } else if (c == '@') {
            s += pessoa;
        } else {
            s += c;
        }
    }
    return s;
}

std::string juntapalavra(std::string_view a, std::string_view b) {
    std::string s(a);
    // "van " + "Berg" keeps its capital; a plain syllable joins in lower case.
    s += b;
    return s;
}

}  // namespace

// Maps a country number to the language whose tables name its people, towns and clubs. Several
// numbers share a language, and any number not listed falls through to Ingles.
Idioma idiomade(int pais) {
    switch (pais) {
        case 29: return Idioma::PortuguesBR;
        case 154:
        case 5:
        case 133:
        case 35:
        case 82:
        case 167: return Idioma::PortuguesPT;
        case 11:
        case 195:
        case 150:
        case 46:
        case 42:
        case 60:
        case 26:
        case 151:
        case 198:
        case 131:
        case 65:
        case 51:
        case 86:
        case 79:
        case 58:
        case 139:
        case 147:
        case 53:
        case 158:
        case 83: return Idioma::Espanhol;
        case 104:
        case 164: return Idioma::Italiano;
        case 3:
        case 15:
        case 180:
        case 118: return Idioma::Alemao;
        case 72:
        case 21:
        case 169:
        case 50:
        case 36:
        case 135:
        case 127:
        case 73:
        case 81:
        case 23:
        case 187:
        case 47:
        case 157:
        case 84: return Idioma::Frances;
        case 97:
        case 62:
        case 68:
        case 38:
        case 14:
        case 143:
        case 100:
        case 101:
        case 145:
        case 106:
        case 189: return Idioma::Ingles;
        case 85: return Idioma::Holandes;
        case 162:
        case 193:
        case 171:
        case 52:
        case 31:
        case 159:
        case 63:
        case 152:
        case 25:
        case 27:
        case 64:
        case 105:
        case 122: return Idioma::Eslavo;
        case 179:
        case 142:
        case 54:
        case 70:
        case 102:
        case 92: return Idioma::Nordico;
        case 192: return Idioma::Turco;
        case 78:
        case 44: return Idioma::Grego;
        case 160:
        case 134: return Idioma::Romeno;
        case 88: return Idioma::Hungaro;
        case 9:
        case 57:
        case 129:
        case 190:
        case 10:
        case 39:
        case 59:
        case 108:
        case 111:
        case 99:
        case 174:
        case 115:
        case 116:
        case 144:
        case 18: return Idioma::Arabe;
        case 107: return Idioma::Japones;
        case 49:
        case 48: return Idioma::Coreano;
        case 43:
        case 185:
        case 87: return Idioma::Chines;
        case 98: return Idioma::Persa;
        case 103: return Idioma::Hebraico;
        case 76: return Idioma::Georgiano;
        case 1:
        case 141:
        case 75:
        case 109:
        case 194:
        case 200:
        case 201:
        case 28:
        case 137:
        case 161:
        case 186: return Idioma::Africano;
        // Ingles doubles as the fallback, so a country number outside every case still gets names.
        default: return Idioma::Ingles;
    }
}

// Builds a first name and a surname, each from two syllables, and redraws all four until the
// result fits 3..20 CP1252 bytes. Only the PortuguesBR, PortuguesPT and Espanhol tables set
// apelido above zero, so only they give one-word names.
std::string nomepessoa(Aleatorio& a, Idioma i) {
    const TDadosIdioma& d = dados(i);
    for (;;) {
        // All four syllables are drawn on each pass, even when apelido keeps only one half.
        std::string primeiro = juntapalavra(escolhe(a, d.nome1), escolhe(a, d.nome2));
        std::string sobrenome = juntapalavra(escolhe(a, d.sobre1), escolhe(a, d.sobre2));
        std::string s;
        // Example with apelido 30: sorteia(100) below 30 gives a one-word name. Then sorteia(3)
        // returning 0 picks the surname, and any other value picks the first name.
        if (d.apelido > 0 && a.sorteia(100) < d.apelido) {
            s = a.sorteia(3) == 0 ? sobrenome : primeiro;
        } else if (i == Idioma::Chines || i == Idioma::Coreano) {
            s = primeiro + " " + sobrenome;  // family name first
        } else {
            s = primeiro + " " + sobrenome;
        }
        // A surname ending in a space means a particle was drawn with an empty ending. The whole
        // name is then drawn again rather than returned with a dangling space.
        if (!sobrenome.empty() && sobrenome.back() == ' ') continue;
        // Both bounds are inclusive: "Li Bo" (5 bytes) passes, while a 21-byte name is redrawn.
        if (tamanhocp(s) >= 3 && tamanhocp(s) <= 20) return s;
    }
}

// Builds a town from a lugar1 prefix and a lugar2 ending, redrawing until it fits 3..16 CP1252
// bytes. The ending q is drawn before the prefix test, so it stays the same when a second prefix
// is added.
std::string nomelugar(Aleatorio& a, Idioma i) {
    const TDadosIdioma& d = dados(i);
    for (;;) {
        std::string_view p = escolhe(a, d.lugar1);
        std::string_view q = escolhe(a, d.lugar2);
        std::string s(p);
        // p.empty() is tested first because some tables list "" as a prefix, and back() on an
        // empty view is not allowed.
        if (!p.empty() && p.back() == ' ') {
            // "San " + a whole word made of two syllables.
            std::string_view r = escolhe(a, d.lugar1);
            // Two space-ended prefixes in a row, such as "San " then "Villa ", start the whole
            // town over.
            if (!r.empty() && r.back() == ' ') continue;
            s += std::string(r) + std::string(q);
        } else {
            s += q;
        }
        // Example: "Ita" + "tuba" gives "Itatuba", 7 bytes, which is kept; a 17-byte result is
        // redrawn.
        if (tamanhocp(s) >= 3 && tamanhocp(s) <= 16) return s;
    }
}

// Fills a random club template pair with the caller's town, and a stadium template with the town
// and a person's name. The whole attempt repeats only when the short name exceeds 25 CP1252 bytes.
// The attempt count also decides how hard a two-word stadium namesake is sought.
TNomeClube nomeclube(Aleatorio& a, Idioma i, const std::string& lugar) {
    const TDadosIdioma& d = dados(i);
    for (int tentativa = 0;; ++tentativa) {
        const auto& [curto, completo] =
            d.clubes[static_cast<size_t>(a.sorteia(static_cast<int>(d.clubes.size())))];
        TNomeClube n;
        // Club templates hold no '@', so the person argument is empty here.
        n.curto = substitui(curto, lugar, "");
        n.completo = substitui(completo, lugar, "");
        // A full name over 25 bytes is replaced by the short one, for example a long town inside
        // "Associazione Calcio %".
        if (tamanhocp(n.completo) > 25) n.completo = n.curto;
        std::string pessoa;
        // For the first five attempts (tentativa 0..4), the person is redrawn until the name has a
        // space, so a one-word name is not put on a stadium. From the sixth attempt on, the first
        // name drawn is taken.
        do {
            pessoa = nomepessoa(a, i);
        } while (pessoa.find(' ') == std::string::npos && tentativa < 5);
        n.estadio = substitui(escolhe(a, d.estadios), lugar, pessoa);
        // A stadium name over 30 bytes falls back to template "%", which is just the town.
        if (tamanhocp(n.estadio) > 30) n.estadio = substitui("%", lugar, pessoa);
        // Example: town "Itatuba" with "Atlético %" gives "Atlético Itatuba", 16 bytes, and is
        // returned.
        if (tamanhocp(n.curto) <= 25) return n;
    }
}

// Reduces a UTF-8 name to at most maximo lower-case ASCII letters. It converts to CP1252, lowers
// A..Z, keeps a..z, folds bytes 0xC0..0xFF through the table below and drops every other byte,
// including spaces, digits and punctuation. Example: "São Paulo" becomes "saopaulo".
std::string nomesimples(const std::string& utf8, size_t maximo) {
    const std::string cp = utf8paraCp1252(utf8);
    std::string s;
    for (unsigned char c : cp) {
        // The cap is checked before each byte, so the result never passes maximo; maximo 0 gives
        // an empty string.
        if (s.size() >= maximo) break;
        // Upper case is shifted to lower first so the next test keeps it.
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if (c >= 'a' && c <= 'z') {
            s += static_cast<char>(c);
            continue;
        }
        // Latin-1 letters with accents fold to their base letter.
        static const std::string_view base =
            "aaaaaaaceeeeiiiidnooooo ouuuuyts"   // 0xC0..0xDF
            "aaaaaaaceeeeiiiidnooooo ouuuuyty";  // 0xE0..0xFF
        // The table has 64 entries, one per byte from 0xC0 to 0xFF, so c - 0xC0 stays in 0..63. ã
        // (0xE3) maps to index 35, an 'a'.
        if (c >= 0xC0) {
            const char b = base[c - 0xC0];
            // Table entries that are a space mark bytes with no base letter; they are dropped.
            if (b != ' ') s += b;
        }
    }
    return s;
}

}  // namespace tarvello
