/*
 * Holds the Turkish texts as one constant array of slot and text pairs and lends it out as a
 * read-only span. LocalisationTU::ChargementTurkish walks that span from front to back and sets
 * each pair into Localisation::Ltxt, so the slot number in a pair, not its place in the array,
 * decides where a text lands. A slot with no pair, such as 7, is left as it was by the load, while
 * a pair with an empty text, such as slot 340, overwrites its slot with nothing. Dropping an empty
 * pair therefore changes what a load does.
 */
#include "text/LocalisationTU_Table.h"

namespace norvane {
namespace {

// Slot order, the slots of the English table; no slot is written twice.
// Spaces at either end of a text are part of it: readers join some texts with numbers as they stand.
constexpr TextSlot kTurkish[] = {
    // Interface words and messages.
    {0, ""},
    {1, "Eğitim"},
    {2,
     "Yeni\n"
     "Hikaye"},
    {3,
     "Hikayeye\n"
     "Devam Et"},
    {4, "Ayarlar"},
    {5, "Çıkış"},
    {6, "Geri"},
    {8, "Tıkla"},
    {9, "Birlik Kurtarıldı"},
    {10, "Azami Atış Sayısı"},
    {12, "Hedef"},
    {13, "Emeği Geçenler"},
    {14, "Grafik, Kod ve Oyun Tasarımı"},
    {15, "Özel Uşak"},
    {16, "Senaryo ve metinler"},
    {17, "Çeviriler"},
    {18, "Tamam"},
    {19, "Test Edenler"},
    {20, "..."},
    {21, "Tur"},
    {22, "Bitti"},
    {23, "Yerleştirilmemiş Birlik(ler):"},
    {24, "Duraklatma Menüsü"},
    {25, "Sürdür"},
    {26, "Ana Menü"},
    {27, "Özel teşekkürler"},
    {28, "Evet"},
    {29, "Hayır"},
    {30, "Emin misin?"},
    {31, "Tekrar Dene"},
    {32, "Devam"},
    {33, "Zafer"},
    {34, "Müzik ve Sesler"},
    {35, "Yenilgi."},
    {36, "Teslim Ol"},
    {37, "En İyi"},
    {38, "Sv."},
    {39, "TP"},
    {40, "Pasif Yetenek"},
    {41, "Aktif Yetenek"},
    {42, "Yenildin"},
    {43, "Turu Bitir"},
    {44, "Menü"},
    {45, "Turu Bitir"},
    {46, "Hareket"},
    {47, "Saldırı"},
    {48, "Kullan"},
    {49, "İptal için sağ tıkla"},
    {50, "Teknikler"},
    {51, "Dil"},
    {52, "Karşı Sld."},
    {53, "Azami Menzil"},
    {54, "tur"},
    {55, "Başla"},
    {56, "İptal"},
    {59, "Karşı Saldırı!"},
    {60, "Danışman"},
    {61, "Başlangıçta aç"},
    {63, "Menzil"},
    {64, "Süre"},
    {65, "Bekleme"},
    {66, "Yardım"},
    {67, "Hikaye"},
    {68, "Karakter"},
    {69, " +     Can Puanı"},
    {70, "Karşı saldırı/tur"},
    {71, "Özellikler"},
    {72, "Yetenekler"},
    {73,
     "Can\n"
     "Puanı"},
    {74, "Norvane Lordu"},
    {75, "Saldırı/tur"},
    {76, "Rakibin oynuyor"},
    {77, "Öldürülen Birlikler"},
    {78, "Kaybedilen Birlikler"},
    {79, "Rekor"},
    {80,
     "Zaten bir hikaye var.\n"
     "\n"
     "Onu gerçekten yenisiyle değiştirmek istiyor musun?"},
    {81, "Saldırı başına hasar"},
    {82, "Savaş süresi"},
    {83, "Yükleniyor..."},
    {90, "/tur"},
    {91, "Bağımsız geliştiricileri destekle"},
    {92, "Cindr'da bir yorum yazmayı unutma!"},
    {94, "Kalite"},
    {95, "Düşük"},
    {96, "Orta"},
    {97, "Yüksek"},
    {98, "azami"},
    {100, "..."},
    {101, "Özellikleri artırarak Gelişim Puanlarını harca."},
    {102, "Özellikleri azaltarak Gelişim Puanlarını geri al."},
    {103, "Can Puanı/tur"},
    {104,
     "Zafer! Ama büyü <color=#ff9600>Cendor</color>'u zamanda bir savaş geriye götürdü ve artık daha genç.\n"
     "\n"
     "Zamanda her geri gidişinde bir seviye ve bir Gelişim Puanı kaybeder.\n"
     "\n"
     "Bu yüzden <color=#ff9600>Özelliklerinden birini azalt</color>, sonra onayla."},
    {105, "Oyundan gerçekten çıkmak istiyor musun?"},
    {106, "Seviye Düştü!"},
    {107, "Tebrikler!"},
    {109, "1 Gelişim Puanı kaybediyorsun"},
    {110, "Zafer senin"},

    // Star rules and battle statistics headings.
    {130, "Bu yıldızı almak için hiç kayıp vermeden kazan"},
    {131, "Bu yıldızı almak için "},
    {132, " tur veya daha kısa sürede kazan"},
    {133, "Öldürülen Birlikler"},
    {134, "Kaybedilen Birlikler"},
    {135,
     "Ortalama\n"
     "oyuncular"},
    {136,
     "En iyi\n"
     "oyuncu"},
    {137, "Turlar"},
    {138, "Zaferler"},
    {139, "Yenilgiler"},
    {140, "Harita"},

    // Campaign calendar.
    {150, "savaş başlayalı"},
    {151, "20 gün"},
    {152, "17 gün"},
    {153, "15 gün"},
    {154, "14 gün"},
    {155, "12 gün"},
    {156, "11 gün"},
    {157, "10 gün"},
    {158, "9 gün"},
    {159, "8 gün"},
    {160, "7 gün"},
    {161, "5 gün"},
    {162, "2 gün"},
    {163, "Her şeyin"},
    {164, "başladığı gün"},

    // Advisor tips, four slots per story battle.
    {201,
     "Kahraman ya da Yüce Rahibe ölürse savaş kaybedilir, onunla birlikte de bütün harp. İkisini de her "
     "zaman düşman kılıçlarından uzak tut. "},
    {202,
     "<color=#ff9600>Zamanı Geri Sar</color> pek çok işe yarar. Örneğin zaten saldırmış bir birlik "
     "zamanda geri gönderilerek ikinci kez saldırabilir."},
    {204,
     "Birliklerini, süvariler olabildiğince sık <color=#ff9600>Hücum</color> edebilecek şekilde "
     "yerleştir: bir hücum için en az 3 altıgenlik düz bir koşu gerekir."},
    {205,
     "Bu bir gece savaşı. Engellerin ardına gizlenen ya da çok uzakta duran düşmanlar, birliklerinden "
     "biri yaklaşana kadar görünmez kalır."},
    {208,
     "Goblin Şamanlarının uyku büyüsü yalnızca tek başına kalan birliklere ulaşır. Birliklerini bir arada "
     "tut ki bir komşu uyuyan askeri hemen uyandırabilsin."},
    {209,
     "İzciler engellerin ve birliklerin ötesine <color=#ff9600>Işınlan</color>abilir. Onları ordunun geri "
     "kalanının gidemediği yerlere, örneğin karşı kıyılara ulaşmak için kullan."},
    {210,
     "<color=#ff9600>Zamanı Geri Sar</color> ayrıca birliğinin o tur kaybettiği Can Puanlarını da geri "
     "verir."},
    {212,
     "Mermilerden engellerin arkasına sığın ya da önce kaynağını hallet: Goblin Balistalarını ve "
     "Trolleri, birliklerini tek tek yıpratmadan önce yok et."},
    {213, "Sayıca azsın. Düşman ordusuyla yüzleşmeden önce tutsak birlikleri kurtar."},
    {214,
     "Yerdeki kırmızı işaretler düşman mancınıklarının bir sonraki turda nereyi vuracağını gösterir. "
     "Bütün birliklerini oradan uzak tut!"},
    {216, "Fırsat bulduğunda düşman mancınıklarını kendi saflarına çevir."},
    {217, "İzci bir canavarı uyandırdı ve düşman tarafına geçti... Bu karanlık mahzenlerde kimseye güvenme."},
    {218,
     "Yüce Rahibe <color=#ff9600>Savaş Şifası</color> yaptıktan sonra ona <color=#ff9600>Zamanı Geri "
     "Sar</color> kullan: böylece aynı tur içinde onu iki kez yapabilir."},
    {220,
     "Kayıplarını düşük tut ve Yüce Rahibe'nin şifalarını dikkatle harca: burada kaybedilen her birlik "
     "sonsuza dek kaybolur."},
    {221,
     "Kahramanın sihirli kılıcı ona yakınındaki her düşman birliğini vuran "
     "<color=#ff9600>Yıldırım</color> yeteneğini verir. "},
    {222,
     "Yüce Rahibe de deneyim kaybetti. <color=#ff9600>Şifa</color>sı daha az birliğe ulaşıyor, o yüzden "
     "yaralı birlikleri yakında tut."},
    {224, "Çabuk ol! Zaman geçtikçe düşmanların sayısı artıyor, bu tünellerde uzun süre oyalanma."},
    {225,
     "20 tur dayan. 4'ten fazla düşman merdivenlere ulaşırsa savaş kaybedilir; bu yüzden yukarı çıkan "
     "yolu en dayanıklı birliklerinle kapat ve fazla yaklaşan her düşmanı yere ser."},
    {226,
     "<color=#ff9600>Norvane</color> Muhafızları sağlam askerlerdir ve <color=#ff9600>İtme</color> "
     "yetenekleri düşmanları bir altıgen geri sürer."},
    {228,
     "Bütün birliklerini tek bir yerde toplama. Onları surlar boyunca yay ki gereken her yerde harekete "
     "geçmeye hazır olsunlar."},
    {229,
     "Bu savaşta bir mancınığı sen yönetiyorsun. Her tur ateşle, çünkü her atış savaşın gidişatını "
     "değiştirebilir."},
    {230, "Düşmanları sonuna dek Kale'nin dışında tutarak kazan."},
    {232,
     "Mancınığın her atışını değerlendir ve düşmanları bir araya toplamak için "
     "<color=#ff9600>Muhafızların</color> <color=#ff9600>İtme</color> yeteneğini kullan. "},
    {233,
     "<color=#ff9600>Zamanı Geri Sar</color> düşmanlar üzerinde de işe yarar: Ork Şamanlarından birine "
     "kullanarak çevresindeki Orklara az önce verdiği şifayı geri al."},
    {236,
     "<color=#ff9600>Orak</color>'a olabildiğince sert vur, sonra bir sonraki turda ona "
     "<color=#ff9600>Zamanı Geri Sar</color> kullan: yenilenmeden önceki hâline döner, hasar ise kalır."},
    {237, "Bu bir gece savaşı. Birliklerinin çevresinde karanlıkta saklananlara dikkat et."},
    {238,
     "<color=#ff9600>Büyücü</color> yanında savaşması için bir <color=#ff9600>Buz Elementali</color> "
     "çağırır. <color=#ff9600>Buz Elementali</color> öldüğünde <color=#ff9600>Büyücü</color> onu hemen "
     "yeniden çağırabilir, o yüzden zafer için onu feda etmekten korkma."},
    {240,
     "<color=#ff9600>Buz Elementali</color>'ni ön saflara koy ki düşmanın saldırılarını zayıf "
     "birliklerinden uzaklaştırsın ve hepsini hayatta tutsun."},
    {241,
     "<color=#ff9600>Mühendis</color>'i ne pahasına olursa olsun koru: açılır kapanır köprüyü yalnızca o "
     "çalıştırabilir ve köprü olmadan birlikler hendeğin karşı yakasına asla ulaşamaz."},
    {242,
     "Bu savaşta bir balistayı sen yönetiyorsun. Düşman askerlerine ulaşmadan saflarını seyreltmek için "
     "her tur ateşle."},
    {243,
     "<color=#ff9600>Yüce Rahibe</color> yine deneyim kaybetti. Savaşta <color=#ff9600>Küçük Şifa</color> "
     "ve <color=#ff9600>Yatıştıran Ateş</color> yeteneklerinden en iyi şekilde yararlanmayı öğren."},
    {244,
     "<color=#ff9600>Zamanı Geri Sar</color> yeteneğinin Mühendis'in köprüye güvenle varmasına ve işini "
     "zamanında yapmasına nasıl yardım edebileceğini düşün."},
    {245,
     "Zayıf <color=#ff9600>Milisler</color>, <color=#ff9600>Omuz Omuza</color> ile savaşın gidişatını "
     "değiştirebilir: onları yan yana tut ve yaklaşan her düşmana karşı saldırı yapmalarına izin ver. "},
    {248,
     "Sayıca azsın. Birliklerini savaş alanının bir kenarında toplu tut ki düşman onlara aynı anda "
     "yalnızca tek bir taraftan ulaşabilsin."},
    {249, "Cehennem Canavarlarını ne pahasına olursa olsun birliklerinden uzak tut."},
    {250,
     "Hızlı bir <color=#ff9600>Zamanı Geri Sar</color>, <color=#ff9600>Sürpriz Şeytancıklar</color>ı "
     "birliklerine saldırıp onları parçalayamadan önce ilk hâllerine döndürebilir."},
    {252, "<color=#ff9600>Şeytancıklar</color> daha beter bir şeye dönüşmeden önce hepsi ölmeli."},

    // Unit names, quips and boss epithets.
    {301, "Milis"},
    {302, "Süvari mi? Onlar sadece atlarını getirmek için oradalar."},
    {303, "Süvari"},
    {304, "Bir lordun oğlu gibi at sürebilecekken neden yürüyesin?"},
    {305, "Okçu"},
    {306, "Evet, Okyağmuru Destanı'na bir selamım. Başka kim böyle ok atar?"},
    {307, "Rahibe"},
    {308, "Orduya sadece koca bulmak için katıldım. Gönüllü olan var mı?"},
    {309, "Cendor"},
    {310, "Burada kim sorumlu?"},
    {311, "Ork Savaş Şefi"},
    {312, "Miğferimi beğendin mi? Kaptan Demirboynuz'un hediyesi, biliyor musun."},
    {313, "Avcı Ork"},
    {314, "Seni ufacık parçalara doğrayacağım!"},
    {315, "Mızraklı Ork"},
    {316, "Yok, mızrağım bir eksikliği kapatmıyor."},
    {317, "İzci Ork"},
    {318, "Peştemalim şu an çok moda."},
    {319, "Topuzlu Ork"},
    {320, "Hık mık pık, insan kanı kokusu alıyorum... ve ona bir tane patlatıyorum!"},
    {321, "İzci"},
    {322, "Işınlanmak kolay. Yıldızbağı Dokuz'da gördüm."},
    {323, "Balistacı Goblin"},
    {324, "Bu okun üstünde senin adın yazıyor, dostum!"},
    {325, "Çırak"},
    {326, "Teneke Büyücü'yü izledim. Buna hazırım."},
    {327, "Yüce Rahibe"},
    {328, "Neden kadınlar hep şifacı olur? Bir kez olsun ben de..."},
    {329, "Devriye"},
    {330,
     "Bir gün Harikadere, Norvane hakkında bir film çekecek.\n"
     "Beni kimin oynayacağını şimdiden biliyorum: hiç kimse, kendimi ben oynuyorum."},
    {331, "Norvane Muhafızı"},
    {332, "Derler ki silahşorlar tıraş olur. Krallığın gerçek muhafızları sakal bırakır."},
    {333, "Patlayıcı Goblin"},
    {334, "Parmağımı çek... hayır, dur, o değil! Kaç!"},
    {335, "Ork Şaman"},
    {336, "İki savaş arasında Ejder Tahtı ve Boş Krallar'ı art arda izliyorum."},
    {337, "ORAK"},
    {338, "Ben iyileşirim, sen kan kaybedersin..."},
    {339, "Şifacı"},
    {340, ""},
    {341, "Elemental"},
    {343, "..."},
    {345, "Trol"},
    {346, "Ben büyük. Ben güçlü. Ben taktik kelimesini anlamamak."},
    {347, "Atlı Goblin"},
    {348, "Kurt mu? Domuz mu? Kimse bilmiyor ama dişleri kocaman!"},
    {349, "Keskin Nişancı Goblin"},
    {350, "Yakın dövüş mü? Yok, sağ ol, uzakta durmayı tercih ederim."},
    {351, ""},
    {352, "Piyade Goblin"},
    {353, "Çoğuz, küçüğüz ve hep çok ama çok açız."},
    {354, "Norvane Askeri"},
    {355, "Her şeyi Mızrak Duvarı Geceleri'nden öğrendim."},
    {356, "Atlı Trol"},
    {357, "Bineğim de bir trol. Ona sor, o da aynısını söyleyecek."},
    {358, ""},
    {359, "Arbaletçi"},
    {360,
     "Dolduruyorum, nişan alıyorum, ateş ediyorum... dolduruyorum, nişan alıyorum, ateş ediyorum. "
     "Arbaletin hızlılara göre olduğunu kimse söylemedi."},
    {361, "Şövalye"},
    {362, "Tıkır tıkır, tıkır tıkır..."},
    {363, "AZUK"},
    {364, "Körüm ama korkunun kokusunu buradan alabiliyorum."},
    {365, "Görmeyen"},
    {366, "Balistacı Trol"},
    {367, "Fırlatabilecekken neden ateş edesin?"},
    {368, "Zırhlı Ork"},
    {369, "Bu zırh bir ton çekiyor. Ama en azından oklar geçmiyor."},
    {370, "Goblin Şaman"},
    {371, "Uyu küçük insan... uyu ve yaklaşan yenilginin rüyasını gör."},
    {372, "Küçük Kadim Tanrı"},
    {373, "Beni uyandırmaya kim cüret eder?! Şafaktan bu yana daha bin yıl geçti."},
    {374, "Küçük Kadim Tanrı"},
    {375, "Kahvemi içene kadar kimse benimle konuşmasın."},
    {376, "Kadim Tanrı"},
    {377, "Öf, ben gerçekten sabah insanı değilim."},
    {378, "yanlışlıkla uyandırılan"},
    {379, "Büyücü"},
    {380, "Kıpırdama, yoksa seni buz heykele çeviririm!"},
    {381, "Mühendis"},
    {382, "Kollarımda senin askerlerinden daha çok numara var ve inan bana, kollarım çok ama çok uzun."},
    {383, "Kafatası Fırlatıcı"},
    {384, "Az kalsın kafatası topunda profesyonel oluyordum. Olmadı."},
    {385, "Azuk Junior"},
    {386, "Babamı aldın. Şimdi bunun için senin kelleni alacağım."},
    {387, "Azuk'un oğlu"},
    {388, "Ork İskeleti"},
    {389, "..."},
    {392, "Sürpriz Şeytancık"},
    {393, "..."},
    {394, "Şeytancık"},
    {395, "..."},
    {396, "Dev Ork İskeleti"},
    {397, "..."},

    // Abilities, passive skills, war machines.
    {401, "Savaş Şifası"},
    {402, "3 altıgen içindeki dost birliklere 8 Can Puanı geri verir."},
    {403, "Yıldırım"},
    {404, "2 altıgen içindeki her düşman birliğine 2 hasar puanı verir."},
    {415, "Çağırma"},
    {416, "Bir elemental çağırır. Aynı anda yalnızca bir elemental çağrılabilir."},
    {417, "Işınlanma"},
    {418, "İzci birliğini herhangi bir engelin ötesine ışınlar."},
    {419, "Uyku"},
    {420,
     "Hedef birlik uykuya dalar. 2 tur sonra kendiliğinden uyanır ya da bir müttefik gelip uyandırırsa "
     "daha erken."},
    {441, "Hücum"},
    {442, "Bu tur için Güç +3"},
    {443, "Omuz omuza"},
    {444, "Bu tur için Karşı Saldırı +1."},
    {451, "Şifa"},
    {452, "2 altıgen içindeki dost birliklere 6 Can Puanı geri verir."},
    {453, "Kaya"},
    {454, "Bütün bölgedeki tüm birliklere 3 hasar puanı veren bir kaya fırlatır!"},
    {455, "İskelet Çağırma"},
    {456, "Dev bir iskelet çağır."},
    {457, "Mutasyon"},
    {458, "Hareketini bir düşman birliğinin yanında bitiren her birlik bir Sürpriz Şeytancığa dönüşür."},
    {459, "Ölümcül Işın"},
    {460, "Hedefe 6 hasar puanı veren büyülü bir menzilli saldırı."},
    {461, "Dönen saldırı"},
    {462, "Tanrı çılgınca döner ve yakındaki tüm düşman birliklerine 5 hasar puanı verir."},
    {463, "Küçük Şifa"},
    {464, "1 altıgen içindeki dost birliklere 4 Can Puanı geri verir."},
    {465, "Doğa şifası"},
    {466, "1 altıgen yarıçap içindeki tüm dost birliklere 4 Can Puanı geri verir."},
    {467, "Şaman Şifası"},
    {468, "..."},
    {469, "Zamanı Geri Sar"},
    {470, "Birliği, oyuncunun son turunun sonundaki hâline döndürür."},
    {471, "Öfke"},
    {472, "Bu tur için Güç ve Hareket Menzili."},
    {473, "Nihai Patlama"},
    {474,
     "Patlayıcı Goblin öldüğünde düşüşü, çevresindeki tüm birliklere 6 hasar puanı veren bir patlamaya "
     "yol açar."},
    {475, ""},
    {476, "Dönüşüm"},
    {477, "Turunu bir düşman birliğinin hemen yanında bitiren Şeytancık bir Sürpriz Şeytancığa dönüşür."},
    {478, ""},
    {486, "Hücum"},
    {487, "Birlik turu boyunca durmadan düz bir çizgide ilerlediğinde (en az 3 altıgen) Güç +3."},
    {488, ""},
    {489, "Yatıştıran Ateş"},
    {490, "Hareketinin sonunda bu birlik yanında duran tüm dost birlikleri 1 Can Puanı iyileştirir."},
    {491, ""},
    {492, "Omuz omuza"},
    {493,
     "Oyuncunun turunun sonunda iki dost birlikle çevrili her birlik için düşman turunda Karşı Saldırı +1."},
    {494, "Bu tur için Karşı Saldırı +1."},
    {495, "İtme"},
    {496, "Saldıran birlik her seferinde düşmanını 1 altıgen geri iter."},
    {497, ""},
    {498, "Kritik vuruş"},
    {499,
     "Birlik iki dost birlikle çevriliyken Güç +1, aynı anda üç ya da daha fazla dost birlikle "
     "çevriliyken bunun yerine +3 kazanır."},
    {500, "Bulaşma"},
    {501, "Mancınık"},
    {502,
     "Mancınıkları sen yönetiyorsun: tur başına bir atış.\n"
     "-> Hedefe 8 hasar puanı\n"
     "-> Hedefin yanındaki düşman birliklerine 5 hasar puanı"},
    {503, "Balista"},
    {504,
     "Balistaları sen yönetiyorsun: tur başına bir atış.\n"
     "-> Hedefe 6 hasar puanı"},
    {505, "20 tur dayan ve savunma hatlarından 5'ten az düşmanın sızmasına izin ver."},
    {506, "Bir hedef seç"},
    {507, "Birlik her düşman öldürdüğünde kurban bir Küçük Kadim Tanrı'ya dönüşür."},

    // Tutorial.
    {600,
     "Ben senin Danışmanınım.\n"
     "\n"
     "Sana tehlikeli <color=#ff9600>Norvane</color> krallığında yol göstereceğim,"},
    {601,
     "<size=40><color=#ff9600>Norvane eğitimine</color>\n"
     "<color=#f0e8e1>hoş geldin!</color></size>"},
    {602,
     "ve birkaç dakikada sana oyunun temellerini öğreteceğim.\n"
     "\n"
     "Hadi <color=#ff9600>kamera</color> ile başlayalım."},
    {603,
     "Bilgisayarda kamerayı ekran kenarlarıyla ya da <color=#ff9600>ok tuşlarıyla</color> hareket "
     "ettirebilirsin.\n"
     "\n"
     "Yakınlaştırıp uzaklaştırmak için m ve n tuşlarını ya da <color=#ff9600>fare tekerleğini</color> "
     "kullan."},
    {604,
     "İşte <color=#ff9600>birliklerinden</color> biri. <color=#ff9600>Özelliklerini</color> görmek için "
     "ona bir kez dokun."},
    {605,
     "Mor altıgenler <color=#ff9600>olası hareketleri</color> gösterir.\n"
     "\n"
     "Üzerine gitmek için bir altıgene iki kez dokun, sonra <color=#ff9600>Turu Bitir</color> düğmesine "
     "bas."},
    {606,
     "Bir birliği düşmanın yanına <color=#ff9600>götür</color>, sonra ona "
     "<color=#ff9600>saldırmak</color> için düşmana dokun.\n"
     "\n"
     "Verilen hasar, saldıranın <color=#ff9600>Gücü</color> eksi savunanın "
     "<color=#ff9600>Zırhı</color>dır.\n"
     "\n"
     "Her birlik turda bir kez saldırır - yetenekler hariç - ve savunan karşılık olarak karşı saldırı "
     "yapabilir.\n"
     "\n"
     "Sonra turunu <color=#ff9600>Turu Bitir</color> düğmesiyle bitir."},
    {607, "<color=#ff9600>Arbaletçiler</color> gibi bazı birlikler uzaktan saldırabilir."},
    {608,
     "Bir birliğin azami menzili açıklamasında yazar.\n"
     "\n"
     "Şimdi devam et ve <color=#ff9600>Ork</color>'u vur!"},
    {609,
     "Harika!\n"
     "\n"
     "İşte <color=#ff9600>Yüce Rahibe</color>.\n"
     "Büyüsü <color=#ff9600>3 altıgen</color> yarıçapındaki dost birlikleri iyileştirir."},
    {610,
     "Yaralı yoldaşını iyileştir: Yüce Rahibe'yi seç, sonra <color=#ff9600>şifa simgesine</color> iki kez "
     "dokun.\n"
     "\n"
     "Kullanıldıktan sonra simge, yeteneğin yeniden kullanılabilmesine kalan turları sayar."},
    {611,
     "<color=#ff9600>Öfke</color> yeteneği seçilen birliğin Hareketini ve Hasarını bir tur için artırır.\n"
     "\n"
     "Her savaşta yalnızca bir kez kullanabilirsin."},
    {612, "Bu Ork'u tek turda öldürmek için şimdi <color=#ff9600>Öfke</color> kullan!"},
    {613,
     "Mükemmel!\n"
     "\n"
     "<color=#ff9600>Süvari</color>nin <color=#ff9600>Hücum</color> yeteneği var: düz bir çizgide 3 ya da "
     "daha fazla altıgen ilerlediğinde Güç bonusu kazanır."},
    {614, "Saldırmadan önce bu düşmana <color=#ff9600>Hücum</color> et!"},
    {615,
     "İşte kahramanın <color=#ff9600>Cendor</color>, <color=#ff9600>Norvane</color> Hükümdarı: oyunda "
     "yöneteceğin karakter."},
    {616,
     "Cendor'un büyük bir gücü var: <color=#ff9600>zamanda yolculuk</color>, "
     "<color=#ff9600>Norvane</color>'deki en güçlü yetenek.\n"
     "\n"
     "<color=#ff9600>Zamanı Geri Sar</color> simgesine, sonra <color=#ff9600>Şövalye</color>ye dokun."},
    {617,
     "Aferin!\n"
     "\n"
     "<color=#ff9600>Şövalye</color> hareketini ve saldırısını geri kazandı.\n"
     "\n"
     "Yeniden <color=#ff9600>Hücum</color> et ve alanı bu son Ork'tan temelli temizle!"},
    {618,
     "Her birliğin altında, <color=#ff9600>Can Puanı</color> göstergesinin yanında kalan "
     "<color=#ff9600>saldırılarını</color> (sarı) ve <color=#ff9600>Hareketini</color> (mor) görürsün."},
    {624, "Hoş geldin"},
    {625, "Kamera"},
    {626, "Birlik"},
    {627, "Dövüş"},
    {628, "Yetenekler"},
    {629, "Devam"},
    {630,
     "<size=30><color=#ff9600>Tebrikler, eğitimi tamamladın!</color></size>\n"
     "\n"
     "Artık Norvane'nin tehlikeli dünyasıyla yüzleşmeye hazırsın."},

    // Hero sheet: attributes and equipment.
    {701, "Güç"},
    {702, "Her saldırı ya da karşı saldırıyla düşmana verdiği hasar puanları."},
    {703, "Dirilik"},
    {704, "Karakterin Can Puanı bonusunu belirler."},
    {705, "Karşı Saldırılar"},
    {706,
     "Tur başına karşı saldırı sayısı.\n"
     "Karşı saldırı, bir düşman karaktere saldırdığında, karakter saldırıdan sağ çıktığı sürece "
     "kendiliğinden yapılan bir saldırıdır."},
    {707, "Hareket"},
    {708, "Karakterinin tek bir turda gidebileceği en fazla altıgen sayısı."},
    {709, "Saldırılar"},
    {710, "Her tur yapabileceği saldırı sayısı."},
    {711, "Yenilenme"},
    {712, "Her tur geri kazanılan kayıp Can Puanları."},
    {713, "Zırh"},
    {714, "Karakterin aldığı hasardan düşülen puanlar."},
    {715, "Seviye"},
    {716, "Seviye karakterinin gücünü gösterir."},
    {717, "Can Puanı"},
    {718, "Can Puanı karakterin sağlığını ölçer. Sıfıra indiğinde ölür ve savaştan temelli çıkar."},
    {719, "Gelişim Puanları"},
    {720,
     "Bu puanlar karakterin özelliklerini değiştirmeye yarar.\n"
     "Yeniden sıfıra indiklerinde değişikliklerini alttaki TAMAM düğmesiyle onayla."},
    {721, "Kılıç"},
    {722,
     "Muhteşem bir sihirli kılıç.\n"
     "<b><color=maroon>Yetenek: Yıldırım</color></b>"},
    {723, "Kılıç"},
    {724, "Sıradan bir kılıç."},
    {725, "Binek"},
    {726,
     "Görkemli beyaz bir at.\n"
     "<color=maroon>Tur başına +3 hareket puanı</color>\n"
     "<color=maroon>Pasif Hücum yeteneği</color>"},
    {727, "Boş"},
    {728, "Kalkan"},
    {729,
     "Sıradan bir kalkan.\n"
     "<color=maroon>Zırh 1</color>"},
    {730, "Kalkan"},
    {731,
     "Sihirli bir kalkan.\n"
     "<color=maroon>Zırh 2</color>"},
    {733, "Kral Zırhı"},
    {735, "Boş"},
    {737, "Kalkan"},
    {738,
     "Kralın güzel sihirli kalkanı.\n"
     "<color=maroon>Zırh 3</color>"},

    // Dialogue of story battle 13, then the last line of story battle 6.
    {750, "İnanamıyorum! Büyün resmen bütün çadırı havaya uçurdu! Ne oldu?"},
    {751, "Abartma. Kim bilir, belki kör Azuk yeniden görmeye bile başlar."},
    {752, "O zaman sonunda olaylara aynı gözle bakarız."},
    {753, "Ay, ne tatlı! Ben de bir tane istiyorum!"},
    {754, "Bu iğrençlik de ne?! Çabuk, bir şey yapmalıyız!"},
    {755, "Yüzü bana tuhaf biçimde tanıdık geliyor..."},
    {756, "Hiç şaşırtıcı değil! Bir saat bile olmadan babasını neredeyse öldürüyordun."},
    {757, "Eh, bu neden hepimize kızgın olduğunu açıklıyor."},
    {758,
     "Azuk'un oğlunu öldürdük. Korkarım intikamı çabuk ve kanlı olacak. Onun öcünü almak için krallığı "
     "istila etmeye bile karar verebilir..."},
    {759, "Göreceğiz. Neyse, krep yemeye ne dersin?"},
    {760, "Krebe bayılırım ama şimdi gerçekten sırası mı????"},
    {761, "Ziyafette Azuk'un dikkatini dağıtmak için planlanan gösteriye ne oldu?"},
    {762, "Bana bu gösteriden biraz daha bahset..."},
    {763, "İptal edildi, fazlasıyla riskliydi. Onun yerine krep yiyeceğiz, çok daha güvenli."},
    {764, "Krep! İşte bu olağanüstü bir fikir!"},
    {765, "Beğendiğine sevindim."},
    {768, "Herkes dışarı! Her şey başımıza yıkılmadan kaçın!"},

    // Story-battle dialogue.
    {800, "İşte oradalar, Orklar! Biraz şansla savaşı bu gece bitiririz."},
    {801, "Umalım da Rahibe bu kez en azından bir büyüyü doğru dürüst yapsın."},
    {802, "Kendimi toparlamam için bana bir dakika ver. Bu güçleri yıllardır kullanmadım, biliyorsun."},
    {803, "Acele etme Rahibe. Azuk zaten geldiğimizi görmeyecek: yaşlı bir yarasa kadar kör."},
    {804, "Belki de küçük bir zaman yolculuğunun tam sırasıdır, ne dersin?"},
    {805, "Ben büyü üzerinde çalışırken onları oyalayın. Biraz zaman alacak."},
    {806, "Savaş kazanıldı... ama kıl payı."},
    {807, "Formülü buldum! Bekleyin, büyüyü yapıyorum... şimdi!"},
    {808, "Hayıııııııııır!"},
    {809, "Görünüşe göre büyü bizi yalnızca bir savaş geriye götürdü."},
    {810, "Zaman yolculuğu hafızamı hep bulandırır... Neredeyiz ve burada ne yapıyoruz, lordum?"},
    {811,
     "Kör Azuk'un izini sürüyorduk ki ormanın tam ortasında mışıl mışıl uyuyan izcilerimizden birini "
     "bulduk. Uyan, seni tembel hödük! Kalk hemen!"},
    {812,
     "Öyle tuhaf bir rüya gördüm ki! Boynuzlu bir Goblin tam yanımda duruyordu, sonra puf, bir anda yok "
     "oldu. Tuhaf."},
    {813, "Doğrusu ne kadar da uyanık bir izcimiz var. Hımm."},
    {814, "Gözünü dört aç, Tanrı aşkına! O Goblin buradan çok uzakta olamaz."},
    {815, "Merak etme, bütün bu savaş on saniyede biter, güven bana. "},
    {816, "Hımm, peki, sen öyle diyorsan..."},
    {817, "Büyü nasıl gidiyor, canım?"},
    {818, "Şey... elimden geleni yapıyorum. Neden kimse bana güvenmiyor?"},
    {819, "Acele etme, biz bu arada işleri hallederiz."},
    {820, "Plan basit: kasabayı su basacak ve Orkları boğacağız. Hiç yüzme bilmiyorlar!"},
    {821, "Buna büyük bulaşık yıkama diyelim. Orklar kirli eski tabaklar gibi dibe batacak."},
    {822,
     "İzciler! O kapıların arkasına bakın ve geri kalanımız için onları açmanın bir yolunu bulun, çabuk!"},
    {823,
     "İçinizden biri surun ötesine ışınlanıp düşmanın dikkatini dağıtabilir mi? Bu ötekilere karşıya "
     "geçmek için zaman kazandırır."},
    {824, "O balistalar çabucak yok edilmeli, yoksa ta yukarıdan birliklerimizi tek tek vuracaklar."},
    {825,
     "En iyisi balistalardan tamamen uzak durmak - inan bana, neler yapabildiklerini gördüm - ve yola "
     "devam etmek."},
    {826, "Çabuk, takviyeleri gelmeden! Hepsini durduramayız!"},
    {827, "Büyü kitabım sırılsıklam, o yüzden büyüm bu kez biraz kısa kalabilir..."},
    {828, "İnsan böyle tuzağa düşecek kadar nasıl aptal olabilir?"},
    {829, "Bu yüzyıllardır ilk savaş, ne bekliyordun? Tutsakları kurtarmak için kimin bir planı var?"},
    {830, "Ya doğrudan hapishanenin içine ışınlanırsak?"},
    {831, "Kimse bir şey bilmiyor. Belki bu da bir stratejidir."},
    {832, "Tanrılar aşkına, şu mancınıkların boyuna bakın! Tek bir taş koca bir meyhaneyi dümdüz edebilir."},
    {833, "Genç ve deneyimsiziz, üstelik bize ateş ediyorlar. Bence hareket etsek iyi olur, hem de çabucak!"},
    {834, "İyi gidiyoruz! Yakında herkes özgür olacak. Birkaç hücre daha açarsak buradan çıkabiliriz."},
    {835, "İhihihi! [Seni yeniden gördüğüme çok sevindim, efendim!]"},
    {836, "Beni gördüğüne öyle mutlu ki!"},
    {837, "Ne dokunaklı. Şimdi herkes geri çekilsin: büyümü yapıyorum."},
    {838,
     "Zavallı tanrı, bir avuç asker yüzünden şekerlemesinden uyandı! Tamamen uyandığında, üstelik de "
     "berbat bir ruh hâlindeyken bize ne yapacak merak ediyorum..."},
    {839, "Ay! Bu gerçekten acıtıyor, güven bana!"},
    {840, "Hazır lafı açılmışken, izcimiz nerede?"},
    {841, "Tss..."},
    {842, "Her yerde düşman! Yine!"},
    {843, "Hayatım boyunca tek bir yerde bu kadar çok Goblin görmedim!"},
    {844,
     "O kadar çok Goblin var ki, zamanda on kez geri gitsek bile sürpriz her seferinde aynı derecede "
     "büyük olurdu."},
    {845, "Geçitleri kapatın! En yakınından başlayın."},
    {846, "Goblinler ödenmemiş faturalar gibidir: görmezden geldikçe çoğalırlar."},
    {847, "Goblinlerin tünelleri Kale'nin mahzenlerini zayıflattı."},
    {848, "Buna ordu mu diyorsun? Geçen sefer cephaneleri bile bitmişti, ha!"},
    {849, "Biri bir savaştan ötekine zamanda yolculuk ediyor! Hissedebiliyorum..."},
    {850, "Benden önce gelen uzun rahibeler soyu adına, başarısız olmayacağım!"},
    {851, "Goblinlerin bu kadar hızlı olacağını gerçekten bekleyen var mıydı?"},
    {852, "Sen gerçekten safın tekisin, eski dostum..."},
    {853, "Mancınıklara yeniden cephane konuldu ve dolduruldu. Bize ateş etmeden önce hepiniz siper alın!"},
    {854, "İleri!"},
    {860, "Şu barikatlara bakın. Yapımlarını bizzat ben denetledim, biliyorsunuz."},
    {861, "Ah evet, çok etkileyici. Orklar şimdi korkmuştur."},
    {862, "Bakın, Kale'den biri el sallıyor..."},
    {863, "O el sallama kararlaştırdığımız işaret: mancınığın yeniden atışa hazır olduğu anlamına geliyor."},
    {864,
     "Şefim! Şefim! Tuhaf şişeler taşıyan kırmızı bir Goblin dörtnala bize doğru geliyor ve kendinden çok "
     "ama çok memnun görünüyor!"},
    {865, "Bu yürüyen bir bomba! Bütün mancınıklar, barikatlarımıza varmadan hemen ona ateş edin!"},
    {866, "Takviyeler yolda. Onlar gelene kadar düşmanı durdurun, adamlarım!"},
    {867, "Görüyorum ki düşman bu kez hiçbir kaynaktan kaçınmamış. Şunlara bakın!"},
    {868, "Geri çekilin! Herkes Kale'ye, hemen! Acele edin, hepiniz!"},
    {870, "Zamanı geldi."},
    {871, "Kahrolsun bu eski meşe kapılar!"},
    {872, "Tuhaf, ilk seferinde kapılar çamdandı."},
    {873, "Ne demek ilk seferinde?!"},
    {874, "Kahrolsun o Orklar! Hepsine saldırın!"},
    {875, "Önce Şifacı Orak'ı öldürün, yoksa sonuna kadar birliklerini iyileştirmeye devam eder."},
    {876,
     "Lordum, lordum! Kale'den kötü haberlerle döndüm! Orklar güney ve batı surlarına tırmanıyor ve "
     "adamlarımız onları uzun süre durduramayacak."},
    {877, "Pekala, Orak'ın icabına bakalım."},
    {878, "...sonra da çabucak geri çekilelim."},
    {879, "Düşmanın mancınığı neredeyse hazır! Onu yok etmek için tek bir şansımız olacak."},
    {880, "Önce bütün kereste yığınlarını ateşe vermeliyiz."},
    {881, "Ve şimdi sıra mancınığın kendisinde! Yakın onu!"},
    {882, "Tekneye dönün, çabuk!"},
    {883, "Zaman yolculuğu büyümü bir kez daha deneyeyim... Hepiniz parmaklarınızı çaprazlayın."},
    {884, "Bu kapılar kusursuz. Her parçasını kendim yaptım, biliyorsun."},
    {885,
     "Tıpkı senin hareketli köprün gibi, o da aynı derecede kusursuzdur herhalde? Onun nasıl "
     "sonuçlandığını hepimiz hatırlıyoruz."},
    {886, "Durun, köprünün öbür tarafında bir şey unuttuk! Çok değerli bir şey!"},
    {888,
     "Rahibe, yüzyıllardır ilk savaşın tam ortasındayız ve ne pahasına olursa olsun düşmanın Norvane'yi "
     "almasını önlemeliyiz. Şimdi oyun zamanı değil!"},
    {889, "Tamam, tamam! Sakin ol biraz..."},
    {890, "Yalnızca bir savaş kaldı, ondan sonra dinlenebiliriz."},
    {891, "Bir savaş mı? Ne demek bir?"},

    // Story-battle titles and introductions.
    {901, "Kara Dağlar"},
    {902,
     "Kara Dağlar'da Cendor, bu korkunç savaşın son çarpışmasında sonunda kör Azuk'la karşı karşıya gelir."},
    {906, "Orman"},
    {907,
     "Sel Orkları bozguna uğrattı; Cendor'un peşlerinde olduğu Orklar ormana kaçıyor.\n"
     "Bu arada Yüce Rahibe en büyük büyüsünü hazırlıyor: herkesi savaşın başına geri göndermek istiyor, "
     "böylece savaş başlamadan durdurulabilir."},
    {912, "Sel"},
    {913,
     "Sürpriz bir manevra: Orklar kötü yüzücüdür, bu yüzden Cendor aşağı kasabayı su basmayı ve bütün bir "
     "ordunun işini suya bırakmayı planlıyor..."},
    {917, "Tutsaklar"},
    {918,
     "Cendor'un adamları köyün kışlasında yakalandı. Düşman onlara ne yapacağına karar vermeden "
     "kurtarılmaları gerek..."},
    {922, "Kadim Tanrılar"},
    {923,
     "Yıldırım kılıcından yoksun kalan Cendor, izcilerinden birinin peşinden Goblinlerin kazdığı "
     "tünellerin derinliklerine uzanan gizli bir geçide girer; orada kadim bir şey uyumaktadır..."},
    {927, "Goblin Lağımcılar"},
    {928,
     "Ordu krallığın son kalesine çekildi.\n"
     "Ama yerin altında tuhaf patlamalar gürlüyor: Goblinler Kale'ye doğru tünel kazıyor ve biri onları "
     "durdurmazsa yakında savunucuların tam ortasından çıkacaklar."},
    {935, "Surlar"},
    {936,
     "Kale'nin savunucularının mancınık cephanesi tükendi ve Orklar çoktan surlara tırmanıyor. Stoklar ne "
     "pahasına olursa olsun doldurulmalı, yoksa Norvane gece bitmeden düşecek ve onunla birlikte bütün "
     "savaş kaybedilecek."},
    {941, "Kale"},
    {942,
     "Orklar Norvane'nin sokaklarında! Son savunucular Kale'nin önüne barikatlar kuruyor ve onları "
     "olabildiğince uzun süre tutmaya hazırlanıyor."},
    {947, "Norvane Kapıları"},
    {948,
     "Gece çöktü. Orklar köprünün boşluğunu doldurdu ve şimdi şafaktan önce geçmeyi umarak Norvane'nin "
     "kapılarına saldırıyor... Gece uzun olacak."},
    {953, "Mancınık"},
    {954,
     "Orklar, Norvane'nin surlarını parçalayacak kadar büyük devasa bir mancınık yaptı. Düşman onu "
     "kullanmadan önce yok edilmeli."},
    {959, "Köprü"},
    {960,
     "İlk düşman askerleri şimdiden görünüyor! Cendor asıl çarpışma başlamadan önce Norvane'nin bütün "
     "savunmalarını son bir kez denetliyor."},
    {965, "Pusu"},
    {966,
     "Savaş patlak verdi. Cendor bir avuç askerle düşman ordusunun Norvane'ye yürüyüşünü geciktirmeye ve "
     "şehre kuşatmadan önce savunmasını hazırlamak için zaman kazandırmaya çalışıyor..."},
    {971, "Başlangıç"},
    {972,
     "Krallık her yıl büyük ziyafetini verir. Bu yıl Yüce Rahibe konuklar için sihirli bir gösteri "
     "hazırladı ama neredeyse hiç prova yapmadı. Ne ters gidebilir ki?"},

    // Story-battle objectives.
    {1000, "Görmeyen Azuk'u öldür!"},
    {1001, "Karşı tarafa ışınlan ve balistayı yok et"},
    {1002, "Karşı tarafa ışınlan ve 2 balistayı yok et"},
    {1003, "Birliklerinin hapisten kaçmasına yardım et"},
    {1004, "Birliklerinin ikinci hapisten kaçmasına yardım et"},
    {1005, "Birinci geçidi kapat"},
    {1006, "İkinci geçidi kapat"},
    {1007, "Üçüncü geçidi kapat"},
    {1008, "Şehri su basması için iki kapıyı kapat"},
    {1009, "Mancınıklar yeniden dolana kadar dayan"},
    {1010, "Son Tur!"},
    {1011, "Patlayıcı Goblin'i yok et"},
    {1012, "Kale'ye çekil"},
    {1013, "Düşmanları durdur"},
    {1014, "Düşmanları yok et"},
    {1015, "Uyuyan askeri uyandır"},
    {1016, "Goblinleri bul ve yok et"},
    {1017, "Kapıları açmak için bir izci kullan"},
    {1018, "Son düşmanları yok et"},
    {1019, "Düşmanları temizle"},
    {1020, "Kadim Tanrı'yı öldür"},
    {1021, "Kalan son düşmanları yok et"},
    {1022, "Düşmanların kaleye girmesini engelle."},
    {1023, "Orkları Norvane'den kov"},
    {1024, "Orak'ı yok et"},
    {1025, "Kereste yığınlarını yok et"},
    {1026, "Mancınığı yok et"},
    {1027, "Tekneye geri dön"},
    {1028, "Köprünün bağlarını sıkmak için mühendisi kullan"},

    // Options screen.
    {1050, "Ayarlar Menüsü"},
    {1051, "Müzik Sesi"},
    {1052, "Efekt Sesi"},
    {1053, "Kamera yapay zekayı izler"},
    {1054, "Ses"},
    {1055, "Kısayollar "},
    {1056, "TAB: Sonraki birliği seç."},
    {1057, "BOŞLUK: Kamerayı seçili birliğe ortala."},
    {1058, "ENTER: Geçerli turu bitir."},
    {1059, "Sarsıntı"},
    {1060, "Bulanıklık"},
    {1061, "AI"},
    {1062, "Düşman hamlelerini hızlandır"},
    {1063, "Oyun ayarlarını, oyundaki ilerlemeyi, istatistikleri ve yıldızları sıfırla."},
    {1064, "Oyundaki ilerlemeni sıfırlamak istediğinden gerçekten emin misin?"},
    {1065, "Sıfırla"},
    {1066, "Yapay zeka birlikleri için kırmızı vurgu"},
    {1067, "Kare Hızı"},

    // Opening story.
    {1070,
     "Çok eski zamanlardan beri Norvane Kralı ve Yüce Rahibesi zamanın kendisi üzerinde güç sahibidir. Bu "
     "armağan kuşaktan kuşağa hiç aksamadan aktarılmıştır."},
    {1071,
     "Kralın gücü yalnızca son anlara uzanır, Rahibe'nin gücü ise saatler, günler, hatta mevsimler "
     "öncesine."},
    {1072, "Bu güçler sayesinde Norvane uzun bir barış ve bolluk çağı yaşadı..."},
    {1073,
     "Büyü asla yönetilemez.\n"
     "Küçük bir kıvılcım krallıkları devirebilir...."},

    // Skirmish modes.
    {1100, "Mod"},
    {1101, "Klasik"},
    {1102, "Savunma"},
    {1103, "Klasik Mod"},
    {1104, "Savunma Modu"},
    {1105, "Rozet"},
    {1106, "Oyun Modları"},
    {1110, "Irk"},
    {1111, "Savaş Sayısı"},
    {1112, "Zorluk"},
    {1113, "Bütçe"},
    {1114, "Biyom"},
    {1115, "Görüş"},
    {1116, "Düşman Irkı"},
    {1117, "Birlik Seviyesi"},
    {1118, "Klasik Modda süren bir savaş serisi var. İptal mi etmek istersin, devam mı?"},
    {1119, "rastgele"},
    {1120, "kolay"},
    {1121, "orta"},
    {1122, "zor"},
    {1123, "düşük"},
    {1124, "orta"},
    {1125, "yüksek"},
    {1126,
     "rozet\n"
     "yok"},
    {1127,
     "Ordunu kurmak için birlikler ve savaş makineleri satın al ve onu savaşa götür. Kahraman olmak için "
     "düşmanı çabucak ve olabildiğince az kayıpla yen. Tam bir savaş serisi oyna ve hayatta kalanlarını "
     "bir savaştan ötekine koru."},
    {1128,
     "Ordunu toplamak için birlikler satın al ve onu savaşa götür. Yenilemeyen, sonu gelmez bir düşman "
     "ordusuyla karşılaşacaksın. Olabildiğince uzun dayan ve düşmeden önce olabildiğince çok düşman öldür."},
    {1129, "AP"},
    {1130, "İstatistikler ve Rozetler"},
    {1131, "ROZETLER"},
    {1132, "Kahraman"},
    {1133, "Yüzbaşı"},
    {1134, "Asker"},
    {1135,
     "Klasik oyun modunda kazan\n"
     "\n"
     "- Zorluk : Zor\n"
     "- Bütçe : Yüksek\n"
     "- 3 Savaşlık Seri"},
    {1136,
     "Klasik oyun modunda kazan\n"
     "\n"
     "- Zorluk : Orta\n"
     "- Bütçe : Yüksek\n"
     "- 3 Savaşlık Seri"},
    {1137,
     "Klasik oyun modunda kazan\n"
     "\n"
     "- Zorluk : Kolay\n"
     "- Bütçe : Yüksek\n"
     "- 3 Savaşlık Seri"},
    {1138,
     "Savunma modunda 8 tur dayan\n"
     "\n"
     "- Zorluk : Zor\n"
     "- Bütçe : Yüksek"},
    {1139,
     "Savunma modunda 8 tur dayan\n"
     "\n"
     "- Zorluk : Orta\n"
     "- Bütçe : Yüksek"},
    {1140,
     "Savunma modunda 8 tur dayan\n"
     "\n"
     "- Zorluk : Kolay\n"
     "- Bütçe : Yüksek"},
    {1141, "İSTATİSTİKLER"},
    {1142, "tam bütçe"},
    {1143, "yarım bütçe"},
    {1144, "bütçe yok"},
    {1145, "Birlikler"},
    {1146, "Savaş Makineleri"},
    {1147, "Satın almak için çift tıkla"},
    {1148, "* Eşsiz"},
    {1149, "Satmak için çift tıkla"},
    {1150, "Sonraki Savaş"},
    {1151, "Rozet Açıldı"},
    {1152, "Daha Fazla Ayar"},
    {1153, "Daha Az Ayar"},
    {1154,
     "Öldürülen\n"
     "Birlikler"},
    {1155,
     "Kaybedilen\n"
     "Birlikler"},

    // Daily challenge, seasons, connection and sharing.
    {1200, "Sezon"},
    {1201, "Sezon $param sona erdi"},
    {1202, "Sonraki sezon $param tarihinde başlıyor"},
    {1203, "Yeni görev!"},
    {1205, "Bugün"},
    {1206, "Günlük görev "},
    {1207, "Sezon $param yeni başladı"},
    {1208, "bonus"},
    {1209, "Sezon $param için son gün "},
    {1210, "Kazanmak için $param tur dayan"},
    {1211, "Hedefine ulaşmak için $param turun var"},
    {1212, "her turun süresi $param saniyeyle sınırlı"},
    {1213, "Gece savaşı, görüş menzilin 6 altıgene düştü"},
    {1214, "Bu savaş alanında zümrüt bol!"},
    {1215, "Bu savaş alanında zümrütler var"},
    {1216, "Ordunda özel bir Birlik var:"},
    {1217, "Tur süresi +$param sn."},
    {1218, "Gelecek Sezonun Bonus Birliği "},
    {1219, "İnsanlar"},
    {1220, "Orklar"},
    {1221, "Ölümsüzler"},
    {1222, "Kadim Tanrılar "},
    {1223, "Patron"},
    {1224, "Mevzini koru"},
    {1225,
     "Düşman bayrağını ele geçir\n"
     "(ya da düşman ordusunu yok et)"},
    {1226, "Düşman ordusunu yok et "},
    {1227, "Düşman mühendisini öldür"},
    {1228,
     "Mühendisini hayatta tut\n"
     "(ya da düşman ordusunu yok et)"},
    {1229, "Puan"},
    {1230, "Sezon Sonu"},
    {1231, "Prestij"},
    {1233, "Bonus"},
    {1234,
     "Bugün\n"
     "bonus yok"},
    {1235,
     "Düşman birliklerini öldürerek ve savaş alanında zümrüt toplayarak prestij kazan. Görevi istediğin "
     "kadar yeniden oynayabilirsin ama günlük taç günde yalnızca bir kez kazanılabilir."},
    {1236, "Rütbe"},
    {1237, "Rütbe Yok"},
    {1238, "Sonraki Rütbe"},
    {1241, "Bütçe"},
    {1242, "Zümrütler"},
    {1243, "Sıralama"},
    {1244, "Milis"},
    {1245, "Er"},
    {1246, "Paralı Asker"},
    {1247, "Şövalye"},
    {1248, "Kral"},
    {1249, "İmparator"},
    {1250, "Taç"},
    {1251, "Çarpan"},
    {1252, "Toplam"},
    {1253,
     "Son\n"
     "Tur"},
    {1254, "İlk 10"},
    {1255, "Puanın"},
    {1256, "Platform"},
    {1257, "Takma Ad"},
    {1258, "$param numaralı görev seçildi"},
    {1259, "Görev"},
    {1260, "Anonymous"},
    {1261, "Bağlanıyor..."},
    {1262, "Bağlısın"},
    {1263, "Bağlı değilsin"},
    {1264, "Bağlan"},
    {1265, "Bağlantıyı Kes"},
    {1266, "Ordun"},
    {1267, "Takvim"},
    {1268, "Kazan ve al"},
    {1269, "Tamamlanmamış görevler:"},
    {1270, "Bir Görev Seç "},
    {1271, "Her gün yeni bir Görev açılır"},
    {1272, "Değiştir"},
    {1273,
     "düşman\n"
     "Ordusu"},
    {1274, "düşman Birlikleri Prestiji "},
    {1275, "Zümrüt Prestiji"},
    {1276, "Taçları yalnızca Günlük Görev oynarken kazanabilirsin."},
    {1277,
     "Bonus yalnızca\n"
     "Günlük Görev\n"
     "için geçerli"},
    {1278, "En İyi Skor"},
    {1279, "Yeni rütbe!"},
    {1280, "Her görev için "},
    {1281, "Brenwics sunucularına bağlanılıyor..."},
    {1282, "Bağlanılamadı"},
    {1283, "Prestij +$param1: $param2 birlik kaybedersen"},
    {1284, "Prestij +$param1: $param2 turda kazanırsan"},
    {1285, "$param1 kayıp"},
    {1286, "$param1 turda zafer"},
    {1287, "Galibiyet"},
    {1296, "Norvane için bir yorum bırak"},
    {1297, "Norvane'nin günlük görevinde $param1 prestij puanı kazandım! Daha iyisini yapabilir misin?"},
    {1298,
     "Norvane seferinin $param1. savaşını $param2 turda kazandım; $param3 düşman öldürdüm ve $param4 "
     "asker kaybettim!"},
    {1299, "$param3. sezonun günlük görevinde $param2 prestij puanıyla $param1. sıradayım!"},
};

}  // namespace

// The span is a view and owns nothing: the pairs stay in kTurkish, and no copy is made per call.
// Slots have gaps, so an index into the span is not a slot number: index 6 holds slot 6, but index
// 7 holds slot 8, because slot 7 has no pair. Code that wants one text must compare the slot field
// or read Localisation::Ltxt after the load. Since each slot occurs once, the order of the pairs
// does not affect the loaded result.
std::span<const TextSlot> TurkishTable() {
    // The array converts to a span that takes its length from the array type, so adding or
    // removing a pair needs no count changed here. Returning a view is valid because kTurkish has
    // static storage and outlives the call; a span over a local array would dangle. The array is
    // private to this source file, which makes this function the way for other code to reach it.
    return kTurkish;
}

}  // namespace norvane
