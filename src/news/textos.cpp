// The inbox texts, by id 1..73 (entry 0 unused). Ids 49, 50 and 64..66 are empty.
#include "news/textos.h"

namespace tarvello {

// Indexed directly by TMensagem::texto, which is why slot 0 is empty and ids run 1..kNumTextos;
// corpomensagem returns nothing outside that. Each message draws one id from an inclusive range
// set in the catalogue in mensagens.cpp. For instance, a 3-game suspension draws from 7..11 and an
// injury of 8 to 10 weeks from 38..41. A text therefore reaches players only if some range covers
// its id, and the texts in one range should fit the same event. Text 69 stops mid-sentence because
// corpomensagem appends the sale value after it.
const std::array<std::string_view, kNumTextos + 1> kTextosMensagem = {
    "",
    /* 1 */
    "Seja bem vind@ ao nosso clube. Estamos em busca de uma grande campanha, não aceitaremos uma "
    "má gestão financeira. Boa sorte!",
    /* 2 */
    "O jogador simplesmente cuspiu na cara do árbitro. 10 jogos de suspensão até que foi uma pena "
    "leve.",
    /* 3 */ "Ele foi punido com 10 jogos por ofensas morais ao árbitro. Essa pena foi bem pesada.",
    /* 4 */
    "O STJD puniu o jogador por um carrinho desleal por trás, 5 jogos foi uma pena dura demais.",
    /* 5 */
    "O jogador pegou uma suspensão de 5 jogos por ter agredido intencionalmente o adversário.",
    /* 6 */
    "O jogador deu uma cotovelada no adversário. Nós da diretoria achamos que 5 jogos foi uma pena "
    "execessiva.",
    /* 7 */
    "O jogador foi punido por ter dado um carrinho desleal por trás, pegou 3 jogos de suspensão.",
    /* 8 */ "O jogador pegou uma suspensão de 3 jogos por ter dado uma cotovelada no adversário.",
    /* 9 */
    "O jogador parou violentamente uma jogada de gol do adversário, pegou 3 jogos de suspensão. "
    "Nós achamos que ele não merecia estes 3 jogos! Estão de marcação com nosso time.",
    /* 10 */
    "O jogador deu um soco na cara do zagueiro adversário, 3 jogos até que foi uma pena leve.",
    /* 11 */
    "Pegou 3 jogos ao dividir violentamente a bola com o goleiro, que quase quebra a perna.",
    /* 12 */
    "Fez uma falta desleal no adversário, o juiz deu uma exagerada na sumula, por isso deram 2 "
    "jogos de suspensão.",
    /* 13 */
    "O jogador deu uma tesoura no adversário, será que ele pensa que futebol é luta-livre?",
    /* 14 */
    "Depois de um bate boca com o árbitro foi expulso e o tribunal lhe deu 2 jogos de suspensão.",
    /* 15 */
    "O tribunal disse que o jogador é muito violento, deram-lhe 2 jogos de suspensão. Nós da "
    "diretoria estamos preocupados, talvez eles estejam querendo prejudicar nosso time.",
    /* 16 */
    "Uma expulsão boba, era pra ser suspenso apenas 1 jogo, mas o jogador foi inventar de xingar a "
    "mãe do árbitro...",
    /* 17 */
    "O jogador deu uma cotovelada no goleiro numa disputa de bola, deu sorte que o tribunal só deu "
    "2 jogos de suspensão.",
    /* 18 */
    "Você acha que é quem cara? Eu nem tive culpa e você vem multando do meu salário? Poxa assim "
    "fica complicado jogar neste time.",
    /* 19 */
    "Não gostei de você ter me multado. Se continuar assim o clima neste time vai ficar ruim.",
    /* 20 */
    "Não pode ficar me multando. Por acaso quando o time perde a diretoria te multa? Então, a "
    "culpa foi do tribunal por ter me dados vários jogos de suspensão.",
    /* 21 */
    "A culpa pela suspensão não foi minha. Não merecia esta multa. Vou aceitar só desta vez.",
    /* 22 */
    "A imprensa acaba de divulgar mais esta sensacional contratação que acaba de ocorrer nesta "
    "semana.",
    /* 23 */
    "A imprensa acaba de divulgar mais esta sensacional contratação que acaba de ocorrer nesta "
    "semana.",
    /* 24 */
    "O jogador foi apresentado hoje ao novo clube, é mais um reforço importante para a disputa do "
    "campeonato.",
    /* 25 */
    "Foi apenas uma pancada, mas que deixou uma leve lesão na coxa. Cerca de 2 semanas fora.",
    /* 26 */ "Uma leve torção no tornozelo, em 2 semanas o jogador já terá condição.",
    /* 27 */
    "Sofreu uma pequena lesão muscular, talvez o esforço sobre o jogador venha sendo excessivo. Em "
    "2 semanas estará bem.",
    /* 28 */ "Entorce no tornozelo. Cerca de 3 semanas fora.",
    /* 29 */ "Lesão muscular. Os jogadores estão sendo muito forçados. 3 semanas fora.",
    /* 30 */
    "Lesão muscular. Este jogador acabou forçando muito em uma jogada. Ficará 4 semanas de molho.",
    /* 31 */ "Problema no musculo adutor na coxa. 4 semanas de recuperação.",
    /* 32 */ "O jogador sofreu uma distenção muscular. Ficará alguns dias de recuperação.",
    /* 33 */
    "Sofreu uma grave torção no tornozelo. O departamento médico cuidara dele por algumas semanas.",
    /* 34 */
    "Em uma dividida o jogador acabou fraturando um dedo do pé, em algumas semana estará "
    "recuperado para jogo.",
    /* 35 */
    "O jogador sofreu uma pequena entorce no joelho, mas por precaução ficará algumas semanas fora "
    "de jogo. ",
    /* 36 */
    "O jogador sofreu uma distenção muscular. Procure não sobrecarregar os jogadores, tente poupar "
    "os que estão com menos energia.",
    /* 37 */
    "Uma torção no joelho colocará este jogador de molho por um bom tempo. 7 semanas é a previsão "
    "de volta.",
    /* 38 */
    "Lesão muscular. Talvez já seja hora de aposentar este jogador, pois está se contundindo com "
    "mais facilidade e gravidade que os mais novos.",
    /* 39 */ "Distenção muscular. Várias semanas fora.",
    /* 40 */ "Grave contusão no músculo da virilha. Este jogador está com muito desgaste muscular.",
    /* 41 */ "Este jogador sofreu um ataque cardíaco. Cuidado talvez seja hora de aposenta-lo.",
    /* 42 */ "O jogador sofreu uma fratura na perna. Ficará um bom tempo sem jogar.",
    /* 43 */ "Grave lesão no joelho. O jogador ficará várias semanas parado.",
    /* 44 */ "Este jogador ficará várias semanas sem jogar pois fraturou o tornozelo esquerdo.",
    /* 45 */ "Lesão no tendão do calcanhar. Previsão é de um longo tempo parado.",
    /* 46 */
    "Você está deixando humilharem nosso clube. Nós da torcida não aceitaremos mais goleadas como "
    "esta!",
    /* 47 */
    "Agora você deixa golearem nosso time assim? Se continuar vamos pressionar a diretoria pedindo "
    "sua demissão.",
    /* 48 */
    "Nosso time não pode levar goleadas assim. Se continuar vamos protestar e pedir sua saída do "
    "time.",
    /* 49 */ "",
    /* 50 */ "",
    /* 51 */
    "O jogador foi mal recebido por parte dos outros jogadores, parece que há um racha no elenco. "
    "Talvez o problema seja o excesso de estrelas no time.",
    /* 52 */
    "A recente contratação causou uma divisão no elenco. Era de se esperar que isso ocorre-se pelo "
    "grande número de estrelas juntos.",
    /* 53 */
    "Eu não venho jogando há muito tempo no time, isto está me deixando infeliz. Gostaria de ser "
    "negociado ou começar a participar dos jogos do time.",
    /* 54 */
    "Eu não venho sendo aproveitado no time, não quero continuar a esquentar o banco. Gostaria de "
    "ser escalado nas próximas partidas.",
    /* 55 */
    "Estou sem contrato há vários jogos, esta situação me deixa inseguro no clube. Gostaria que "
    "meu contrato fosse renovado como uma nova oferta salarial ou que eu fosse negociado.",
    /* 56 */
    "Gostaria que meu contrato fosse renovado com um novo salário, pois esta situação indefinida "
    "me deixa inseguro para continuar no clube. ",
    /* 57 */
    "Uma briga durante os treinamentos entre estes dois jogadores tulmutuou o elenco. Esperamos "
    "que daqui pra frente as coisas acalmem.",
    /* 58 */
    "Os dois jogadores partiram para a briga depois de uma dividida no treino. A diretoria exige "
    "que as coisas se acalmem no clube.",
    /* 59 */
    "A fase do time não anda nada bem, e os torcedores resolveram tumultuar o centro de "
    "treinamento do time, o resultado é que o jogador acabou brigando fisicamente com membros da "
    "torcida organizada.",
    /* 60 */
    "Na chega do time ao centro de treinamento o jogador foi hostilizado pela torcida e acabou "
    "sendo agredido.",
    /* 61 */ "Os torcedores receberam os jogadores com violência na entrada do CT hoje.",
    /* 62 */
    "Estou sendo submetido a um esforço excessivo. Esta situação está me deixando descontente com "
    "a sua comissão técnica. Gostaria de ser poupado por 1 ou mais jogos.",
    /* 63 */
    "Eu não sou burro de carga! Você está me escalando sem eu ter condições físicas ideais, este "
    "excesso de jogos está me deixando descontente. Gostaria de ser poupado por 1 ou mais jogos.",
    /* 64 */ "",
    /* 65 */ "",
    /* 66 */ "",
    /* 67 */
    "Fico muito contente com este bom aumento concedido por esta competente diretoria. Mostrarei "
    "em campo toda minha gratidão!",
    /* 68 */
    "Fico muito contente com este bom aumento concedido por esta competente diretoria. Mostrarei "
    "em campo toda minha gratidão!",
    /* 69 */ "O jogador que estava à venda foi vendido por ",
    /* 70 */
    "Há rumores que você será convidado para dirigir alguma seleção que disputará a copa em breve, "
    "nos da diretoria já estamos recebendo algumas informações. Em breve você deverá receber os "
    "convites.",
    /* 71 */ "O jogador termina seu contrato em menos de 3 semanas.",
    /* 72 */ "O jogador teve seu contrato encerrado.",
    /* 73 */
    "Bem vind@ ao nosso clube. Aqui você receberá informações sobre os seus jogadores, comunicados "
    "etc. Não deixe de ler o manual: ele abre na tecla F1 e também está no arquivo manual.doc, na "
    "pasta de dados do jogo. Nele você encontrará estratégias financeiras, táticas e muito mais!",
};

}  // namespace tarvello
