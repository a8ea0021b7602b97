<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk_SK">
<context>
    <name>HandleException</name>
    <message>
        <source>Unknown exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na tento príkaz nestačí pamäť počítača.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Huffmanovo kódovanie</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBitStrip</name>
    <message>
        <source>zvyšok, zahodí sa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>výplň, nedekóduje sa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBuildPlayer</name>
    <message>
        <source>Stavba po krokoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stavať strom z:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>textu kódovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Početnosti textu, ktorý je zakódovaný v hlavnom okne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zadaných váh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Váhy napísané do poľa „Váhy“ a zostavené tlačidlom „Zostaviť strom z váh“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Porovnať s učebnicovým Huffmanovým kódom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vedľa ukáže učebnicový postup, ktorý vždy spojí dva najľahšie stromy, v tom istom kroku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Váhy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a 5, b 2, c 1, d 1, r 2 (alebo jedna dvojica na riadok; znak, jeho meno ako SP alebo 0x41)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dvojice znak a početnosť oddelené čiarkou alebo novým riadkom. Znak napíšte priamo (a), menom (NUL, TAB, LF, CR, SP, DEL) alebo šestnástkovo (0x41); početnosť je kladné celé číslo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zostaviť strom z váh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hore zoznam početností (hlava zoznamu vľavo), pod ním les. Zvýraznené sú prvky a stromy, ktoré krok použil; nový koreň je orámovaný.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učebnicový postup: v každom kroku sa spoja dva najľahšie stromy lesa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Štatistika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súčet váh:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rôznych znakov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tento kód:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učebnicový kód:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priemerná dĺžka kódu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entropia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Účinnosť:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na začiatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na začiatok (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Späť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O krok späť (šípka doľava)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O krok ďalej (šípka doprava)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na koniec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na koniec, k hotovému stromu s kódmi (End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehrať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehrať alebo pozastaviť (medzerník)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rýchlosť:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 krok za 2 sekundy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 krok za sekundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 kroky za sekundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 kroky za sekundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 krokov za sekundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pravidlo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom je hotový: pod každým listom je jeho kód, cesta od koreňa (0 vľavo, 1 vpravo).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na začiatku je každý znak samostatným stromom s jediným listom, v poradí zoznamu početností.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie je z čoho stavať: zakódujte text v hlavnom okne alebo zadajte váhy a stlačte „Zostaviť strom z váh“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabuľka kódov otvoreného súboru sa líši od tej, ktorú tento program zostaví z početností dekódovaného textu; kroky ukazujú, ako by strom z týchto početností zostavil tento program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlava zoznamu: %1 s početnosťou %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prvok zoznamu: %1 s početnosťou %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spolu: tento program %1, učebnicový Huffmanov kód %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>najprv spojiť stromy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spojiť dva listy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pripojiť list k najľahšiemu stromu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoznam je prázdny, spojiť dva najľahšie stromy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jediný znak dostane vlastný koreň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spojiť dva najľahšie stromy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tento program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyklus, ktorým tento program stavia strom; zvýraznený je riadok práve ukázaného kroku.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kým zoznam početností nie je prázdny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ak je druhý najľahší strom lesa ľahší ako hlava zoznamu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    spoj dva najľahšie stromy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  inak ak má zoznam aspoň dva prvky a les je prázdny alebo jeho najľahší strom je ťažší ako druhý prvok zoznamu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    spoj dva prvé listy zoznamu do nového stromu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  inak ak je les prázdny:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    daj jedinému listu vlastný koreň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  inak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    pripoj hlavu zoznamu k najľahšiemu stromu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kým sú v lese aspoň dva stromy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  spoj dva najľahšie stromy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>priraď kódy: hrana doľava 0, doprava 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učebnicový postup:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>každý znak je strom s jediným listom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  vyber dva najľahšie stromy (pri rovnakej váhe skoršie)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  spoj ich do nového stromu na koniec lesa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stavba Huffmanovho stromu po krokoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadané váhy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text v hlavnom okne: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n rôznych znakov</source>
        <translation>
            <numerusform>%n rôzny znak</numerusform>
            <numerusform>%n rôzne znaky</numerusform>
            <numerusform>%n rôznych znakov</numerusform>
        </translation>
    </message>
    <message>
        <source>Zoznam početností a les</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učebnicový les</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postup stavby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učebnicový postup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok stavby</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TComparisonPage</name>
    <message>
        <source>Porovnanie kódov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rôzne spôsoby, ako z tých istých početností urobiť prefixový kód. Shannonov–Fanov kód zoradí znaky podľa početnosti (zostupne, rovnaké podľa hodnoty bajtu) a delí ich tam, kde sa súčty oboch častí líšia najmenej, pri zhode skôr; prvá časť dostane 0. Kanonické kódy sa priraďujú podľa dĺžky a potom podľa hodnoty bajtu (ako v DEFLATE), takže súbor by mohol uložiť len dĺžky kódov. Kliknite na riadok: jeho strom sa zobrazí vedľa stromu tohto programu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitov spolu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priemerná dĺžka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najdlhší kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kraftov súčet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najkratší</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlavička .dat (len dĺžky)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prečo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najdlhší kód obmedzeného kódu (L):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód tohto programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kódy sa porovnávajú na početnostiach textu: zakódujte text alebo otvorte súbor .dat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>áno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (len dĺžky: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (nie je kanonický)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Početnosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 spolu, %2 nad najkratší kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spôsoby kódovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kódy znakov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom tohto programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom vybraného kódu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDatView</name>
    <message>
        <source>Súbor .dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajty súboru, ktorý zapíše „Ulož zakódovaný text“: vľavo pozícia, v strede bajty šestnástkovo, vpravo ich znaky. Farba udáva pole súboru.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor .dat vzniká z bitového reťazca: zakódujte text alebo otvorte súbor .dat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukážte myšou na bajt alebo naň kliknite: vysvetlí sa jeho pole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poškodené</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tento súbor sa nedá zapísať: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozícia %1, bajt %2 – %3: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajt dát č. %1 nesie bity %2 až %3 bitového reťazca: %4, za nimi výplň %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajt dát č. %1 nesie bity %2 až %3 bitového reťazca: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajt dát č. %1 nesie bit %2 bitového reťazca: %3, za ním výplň %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <comment>a byte of two fields</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajty otvoreného súboru „%1“, ako ležia na disku: vľavo pozícia, v strede bajty šestnástkovo, vpravo ich znaky. Farba udáva pole súboru.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajty súboru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom zo súboru</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDecodePlayer</name>
    <message>
        <source>Dekódovanie po krokoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Každý bit vedie od koreňa po jednej hrane; zvýraznená je cesta prečítaná od posledného kódu. Kliknutím na bit skočíte na miesto, kde je prečítaný.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitový reťazec; kurzor stojí za posledným prečítaným bitom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dekódovaný text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajty, ktoré nie sú platným znakom UTF-8, sú uvedené menom v hranatých zátvorkách, napríklad [0xC3].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na začiatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na začiatok (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Späť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O krok späť (šípka doľava)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O krok ďalej (šípka doprava)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na koniec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na koniec bitového reťazca (End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehrať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehrať alebo pozastaviť (medzerník)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Krok:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jeden bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>jeden kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rýchlosť:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 krok za 2 sekundy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 krok za sekundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 kroky za sekundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 kroky za sekundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 krokov za sekundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie je čo dekódovať: zakódujte text alebo otvorte súbor .dat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit %1 z %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitový reťazec: %1, na papieri jeho prvých %2 kódov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitový reťazec: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom dekódovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dekódovaný text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEncodePlayer</name>
    <message>
        <source>Kódovanie po krokoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Každý krok zakóduje jeden znak textu: zvýraznená je cesta od koreňa k jeho listu a jej hrany sú jeho kód.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitový reťazec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na začiatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na začiatok (Home)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Späť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O krok späť (šípka doľava)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O krok ďalej (šípka doprava)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na koniec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na koniec textu (End)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehrať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehrať alebo pozastaviť (medzerník)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rýchlosť:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 krok za 2 sekundy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 krok za sekundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 kroky za sekundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 kroky za sekundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 krokov za sekundu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nie je čo kódovať: zakódujte text alebo otvorte súbor .dat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znak %1 z %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom kódovania</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakódované bity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Priečinok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THandout</name>
    <message>
        <source>Strana %1 z %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť ako PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabuľka kódov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Početnosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tlačiť…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť ako PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumenty PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Huffmanovo kódovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text na zakódovanie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veľkosť: 0 bajtov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakódovaný text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huffmanove kódy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huffmanov strom týchto kódov otvoríte pravým tlačidlom myši, položkou Zobraziť Huffmanov strom, alebo klávesmi Ctrl+T.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otvor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakóduj text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ulož zakódovaný text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otvor a dekóduj text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vypisovať časovú zložitosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymaž textové polia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zobraziť Huffmanov strom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velkosť: %1 bajtov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huffmanovho kódovanie OK. Trvanie:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výpis OK. Trvanie:  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Všetky súbory (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binárne súbory (*.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otvoriť textový súbor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť textový súbor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť súbor so zakódovaným textom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Otvoriť súbor so zakódovaným textom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor, ktorý chcete otvoriť neexistuje!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor so zadaným názvom už existuje. Prajete si ho nahradiť?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor &quot;%1&quot; je na zobrazenie v okne priveľký: jeho bitový reťazec má %2 bitov, okno ukáže najviac %3 bitov. Príkazový riadok (huffkod-cli) ho spracuje.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPracticePage</name>
    <message>
        <source>Precvičovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadanie &amp;č.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rovnaké číslo dá rovnaké zadanie na každom počítači aj v huffkod-cli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ú&amp;loha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pravidlá:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pravidlá tohto programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>učebnicové pravidlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Znakov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rovnakých váh:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koľko znakov má rovnakú váhu ako iný znak: pri rovnakých váhach treba voliť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>z te&amp;xtu niekoľkých slov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalšie zad&amp;anie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kliknite na dva prvky, ktoré sa majú spojiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prv&amp;ky na spojenie:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyberte dva prvky (medzerníkom alebo kliknutím) a stlačte „Spojiť“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Súčet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Váha nového stromu; keď ostane prázdne, súčet sa nekontroluje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sp&amp;ojiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukázať &amp;krok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urobí správny krok a vysvetlí ho.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Odpoveď:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Enter odpoveď skontroluje.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skon&amp;trolovať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vzorové riešenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správne na prvý pokus: 0 z 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správne na prvý pokus: %1 z %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nesprávne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vzorové riešenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správny krok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vyberte práve dva prvky: kliknutím na obrázok alebo v zozname vedľa neho.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom kódov zadania: kód znaku je cesta od koreňa k jeho listu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ukáže správnu odpoveď; stavbu prehrá na stránke „Stavba po krokoch“, dekódovanie na stránke „Dekódovanie po krokoch“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pracovný list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riešenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom cvičenia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prvky na spojenie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom riešenia</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStatisticsPanel</name>
    <message>
        <source>Štatistika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajtov textu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rôznych hodnôt bajtov:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakódovaný text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor .dat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entropia:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priemerná dĺžka kódu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Účinnosť:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód s pevnou dĺžkou:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text (8 bitov na bajt):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učebnicový Huffmanov kód:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: hlavička %2, dáta %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (spolu %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 na bajt, spolu %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (tento kód: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kraftov súčet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStepTimeline</name>
    <message>
        <source>Na začiatok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Späť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ďalej</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na koniec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prehrať</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozastaviť</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSymbolTableModel</name>
    <message>
        <source>Bajt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Početnosť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Podiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dĺžka kódu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učebnicová dĺžka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTreeForm</name>
    <message>
        <source>Huffmanov strom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hľadať znak:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a, SP, 0x41</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znak napíšte priamo (a), menom (NUL, TAB, LF, CR, SP, DEL) alebo šestnástkovo (0x41).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť obrázok…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uloží strom ako obrázok SVG alebo PNG, podľa prípony názvu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopírovať obrázok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom je prázdny: zakódujte text alebo otvorte súbor .dat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kliknite na list stromu alebo na riadok kódu v hlavnom okne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tieto kódy sa do stromu nedajú umiestniť:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopírovať tabuľku</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skopíruje tabuľku znakov ako text so stĺpcami oddelenými tabulátorom.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uložiť obrázok stromu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neznámy zápis: napíšte znak, jeho meno (NUL, TAB, LF, CR, SP, DEL) alebo 0x41.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom je prázdny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nájdené: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V strome nie je: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koreň: váha %1, súčet početností listov pod ním.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vnútorný uzol, cesta %1: váha %2, súčet početností listov pod ním.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znak %1 (bajt %2, %3): %4, %5 textu; kód %6, %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajt %1 nie je súčasťou žiadneho znaku UTF-8 textu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bajt %1 je súčasťou znakov textu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V strome nie je: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text v hlavnom okne: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabuľka znakov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázky SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrázky PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumenty LaTeX s TikZ (*.tex)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vymazať hľadaný znak</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TZoomButtons</name>
    <message>
        <source>Priblížiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priblížiť (Ctrl++ alebo koliesko myši)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oddialiť</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oddialiť (Ctrl+- alebo koliesko myši)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prispôsobiť oknu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
