/*
 * Holds the interface texts as compile-time constants, one table for each language, and hands them
 * out as a read-only span. A text is found by position: LanguageManager uses a TextKey, converted
 * to a number, as the index, so a new key needs its text at the same place in each table. Too many
 * texts fail to compile, but one too few compiles, shifts the texts after the gap by one key and
 * leaves the last entry empty.
 */
#include "core/languageStrings.h"

namespace core {
namespace {

// The table for locales that match no other code. The "@" in its last text marks the place of the
// star count, and a translation that lost the mark would have nowhere to show the number.
constexpr Language english{
    "en",
    {
        "VIBRATION",
        "LEFT/RIGHT HANDED",
        "SHOW NOTES",
        "SENSITIVITY",
        "SPARKS",
        "Keep Data",
        "Reset Data",
        "Spin Faster",
        "Spin Slower",
        "Quit app",
        "Are you sure you want to quit?",
        "No",
        "Yes",
        "More than a Whirrel toy, this is a game with ambient music and unique pitch shifting gameplay!",
        "Time to unwind your mind?",
        "Stars Collected: @. Can you get more?",
    },
};

// Serves each locale that starts with "fr", since the region is cut off before the search. In
// UTF-8 an accented letter takes more than one byte, so the size of a text is not its count of
// letters: "Étincelles" has ten letters and eleven bytes.
constexpr Language french{
    "fr",
    {
        "Vibration",
        "Gaucher/Droitier",
        "Notes de musique",
        "Sensibilité",
        "Étincelles",
        "Conserver",
        "Réinitialiser",
        "Tourner Plus Vite",
        "Essorage Plus Lente",
        "Quitter l'application",
        "Êtes-vous sûr de vouloir quitter?",
        "Non",
        "Oui",
        "Plus qu'un jouet Whirrel, c'est un jeu avec de la musique ambiante et un jeu de pitch shifting unique!",
        "Il est temps de se détendre votre esprit?",
        "Étoiles collectés: @. Pouvez-vous obtenir plus?",
    },
};

// The quotation marks inside the long text are curly ones, which need no escape. A straight one
// would end the string.
constexpr Language italian{
    "it",
    {
        "Vibrazione",
        "Mancino/Di mano destra",
        "Note Musicali",
        "Sensibilità",
        "Scintille",
        "Mantenere",
        "Azzerare",
        "Girare Più Velocemente",
        "Girare Più Lento",
        "Smettere di app",
        "Sei sicuro di voler uscire?",
        "No",
        "Sì",
        "Più che un semplice giocattolo, whirrel è un videogioco unico con musica “ambient” per cambiare toni musicali",
        "Tempo per rilassarsi la tua mente?",
        "Stelle raccolte: @. È possibile ottenere di più?",
    },
};

// Also shown for "ca" and "eu", which preferredCode maps to this code.
constexpr Language spanish{
    "es",
    {
        "Vibración",
        "Zurdo/Diestro",
        "Mostrar notas",
        "Sensibilidad",
        "Chispas",
        "Conservar",
        "Borrar datos",
        "Gira más rápido",
        "Gira más despacio",
        "Salir del juego",
        "¿Seguro que quieres salir?",
        "No",
        "Sí",
        "¡Whirrel es más que un juguete: un juego con música ambiental en el que cada giro cambia la nota!",
        "¿Es hora de despejar la mente?",
        "Estrellas conseguidas: @. ¿Puedes lograr más?",
    },
};

constexpr Language german{
    "de",
    {
        "Vibration",
        "Links-/Rechtshänder",
        "Noten anzeigen",
        "Empfindlichkeit",
        "Funken",
        "Behalten",
        "Zurücksetzen",
        "Schneller drehen",
        "Langsamer drehen",
        "Spiel beenden",
        "Möchtest du das Spiel wirklich beenden?",
        "Nein",
        "Ja",
        "Whirrel ist mehr als ein Spielzeug: ein Spiel mit Ambient-Musik, in dem jede Drehung den Ton verändert!",
        "Zeit, den Kopf freizubekommen?",
        "Gesammelte Sterne: @. Schaffst du noch mehr?",
    },
};

// One table for "pt-BR" and "pt-PT" alike. A second one with a region in its code would also need
// its own case in preferredCode, which cuts the region off.
constexpr Language portuguese{
    "pt",
    {
        "Vibração",
        "Canhoto/Destro",
        "Mostrar notas",
        "Sensibilidade",
        "Faíscas",
        "Manter dados",
        "Apagar dados",
        "Gire mais rápido",
        "Gire mais devagar",
        "Sair do jogo",
        "Tem certeza de que deseja sair?",
        "Não",
        "Sim",
        "Whirrel é mais que um brinquedo: um jogo com música ambiente em que cada giro muda a nota!",
        "Hora de relaxar a mente?",
        "Estrelas coletadas: @. Consegue ganhar mais?",
    },
};

constexpr Language turkish{
    "tr",
    {
        "Titreşim",
        "Sol/Sağ El",
        "Notaları Göster",
        "Hassasiyet",
        "Kıvılcımlar",
        "Verileri Koru",
        "Verileri Sıfırla",
        "Daha Hızlı Çevir",
        "Daha Yavaş Çevir",
        "Oyundan çık",
        "Çıkmak istediğine emin misin?",
        "Hayır",
        "Evet",
        "Whirrel bir oyuncaktan fazlası: ambiyans müzikli, her dönüşün notayı değiştirdiği eşsiz bir oyun!",
        "Zihnini dinlendirmeye ne dersin?",
        "Toplanan yıldız: @. Daha fazlasını toplayabilir misin?",
    },
};

// Also shown for "uk", which has no table of its own.
constexpr Language russian{
    "ru",
    {
        "Вибрация",
        "Левша/Правша",
        "Показывать ноты",
        "Чувствительность",
        "Искры",
        "Оставить",
        "Сбросить",
        "Крутите быстрее",
        "Крутите медленнее",
        "Выход из игры",
        "Вы действительно хотите выйти?",
        "Нет",
        "Да",
        "Whirrel — не просто игрушка, а игра с музыкой эмбиент, где высота звука зависит от вращения!",
        "Пора немного расслабиться?",
        "Собрано звёзд: @. Сможете собрать больше?",
    },
};

// The two Chinese tables have a region in their codes. These must equal what preferredCode
// returns, in lower case and with a hyphen, or the search misses them and falls back to English.
constexpr Language simplifiedChinese{
    "zh-cn",
    {
        "振动",
        "左手/右手",
        "显示音名",
        "灵敏度",
        "火花",
        "保留数据",
        "重置数据",
        "转快一点",
        "转慢一点",
        "退出游戏",
        "确定要退出吗？",
        "否",
        "是",
        "Whirrel 不只是玩具，更是一款拥有氛围音乐和独特变调玩法的游戏！",
        "该放松一下心情了吧？",
        "已收集星星：@。你还能收集更多吗？",
    },
};

constexpr Language traditionalChinese{
    "zh-tw",
    {
        "震動",
        "左手/右手",
        "顯示音名",
        "靈敏度",
        "火花",
        "保留資料",
        "重設資料",
        "轉快一點",
        "轉慢一點",
        "結束遊戲",
        "確定要結束嗎？",
        "否",
        "是",
        "Whirrel 不只是玩具，更是一款擁有氛圍音樂和獨特變調玩法的遊戲！",
        "該放鬆一下心情了吧？",
        "已收集星星：@。你還能收集更多嗎？",
    },
};

// The counter after the "@" follows without a space, so 12 stars read "12個".
constexpr Language japanese{
    "ja",
    {
        "振動",
        "左利き/右利き",
        "音名を表示",
        "感度",
        "火花",
        "データを残す",
        "データを消す",
        "もっと速く",
        "もっとゆっくり",
        "ゲームを終了",
        "本当に終了しますか？",
        "いいえ",
        "はい",
        "Whirrelはただのおもちゃではありません。アンビエント音楽と、回して音程を変える独自の遊びが楽しめるゲームです！",
        "ひと息つきませんか？",
        "集めた星：@個。もっと集められるかな？",
    },
};

constexpr Language korean{
    "ko",
    {
        "진동",
        "왼손/오른손",
        "음이름 표시",
        "감도",
        "불꽃",
        "데이터 유지",
        "데이터 초기화",
        "더 빠르게",
        "더 느리게",
        "게임 종료",
        "정말 종료하시겠습니까?",
        "아니요",
        "예",
        "Whirrel은 단순한 장난감이 아니라 앰비언트 음악과 독특한 음높이 조절 플레이가 있는 게임입니다!",
        "잠시 마음을 쉬게 해 볼까요?",
        "모은 별: @개. 더 모을 수 있을까요?",
    },
};

// The type and length are deduced from the names, so a new language needs its constant and a
// mention here. English must stay in front, because the search falls back to the first entry. The
// order of the rest makes no difference, as no two tables share a code.
constexpr std::array languages{english,    french,  italian, spanish,           german,
                               portuguese, turkish, russian, simplifiedChinese, traditionalChinese,
                               japanese,   korean};

}  // namespace

// The span refers to an array that lasts for the whole run, which lets LanguageManager keep a
// pointer to an entry.
std::span<const Language> languageStrings() {
    return languages;
}

}  // namespace core
