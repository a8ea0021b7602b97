<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="sk_SK">
<context>
    <name>Access</name>
    <message>
        <source>list %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>, %n výskytov</source>
        <translation>
            <numerusform>, %n výskyt</numerusform>
            <numerusform>, %n výskyty</numerusform>
            <numerusform>, %n výskytov</numerusform>
        </translation>
    </message>
    <message>
        <source>, kód %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>vnútorný uzol, váha %n</source>
        <translation>
            <numerusform>vnútorný uzol, váha %n</numerusform>
            <numerusform>vnútorný uzol, váha %n</numerusform>
            <numerusform>vnútorný uzol, váha %n</numerusform>
        </translation>
    </message>
    <message>
        <source>na zvýraznenej ceste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nový koreň</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuildSteps</name>
    <message>
        <source>%1 s početnosťou %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ľahší strom (%1) ide na stranu 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pri rovnakých váhach ide skorší z nich na stranu 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pri rovnakých váhach ide neskorší z nich na stranu 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, druhý najľahší strom neexistuje, lebo všetky stromy vážia %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, druhý najľahší strom s váhou %1 nie je ľahší ako hlava zoznamu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druhý najľahší strom má váhu %1, menej ako hlava zoznamu %2, preto sa najprv spoja dva najľahšie stromy: %3 a %4 dajú strom s váhou %5; %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Zoznam je prázdny a v lese zostáva %n stromov, preto sa spoja dva najľahšie: %1 a %2 dajú strom s váhou %3; %4.</source>
        <translation>
            <numerusform>Zoznam je prázdny a v lese zostáva %n strom, preto sa spoja dva najľahšie: %1 a %2 dajú strom s váhou %3; %4.</numerusform>
            <numerusform>Zoznam je prázdny a v lese zostávajú %n stromy, preto sa spoja dva najľahšie: %1 a %2 dajú strom s váhou %3; %4.</numerusform>
            <numerusform>Zoznam je prázdny a v lese zostáva %n stromov, preto sa spoja dva najľahšie: %1 a %2 dajú strom s váhou %3; %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Spoja sa dva najľahšie stromy: %1 a %2 dajú strom s váhou %3; %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Les je prázdny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najľahší strom má váhu %1, viac ako nasledujúci prvok zoznamu %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 má menšiu početnosť a ide na stranu 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pri rovnakých početnostiach ide neskorší %1 na stranu 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, preto sa spoja dva listy %2 (%3) a %4 (%5) do stromu s váhou %6; %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlava zoznamu %1 je jeho posledný prvok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najľahší strom s váhou %1 nie je ťažší ako nasledujúci prvok zoznamu %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list ide na stranu 0, lebo je ľahší</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pri rovnakej váhe ide strom na stranu 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strom ide na stranu 0, lebo je ľahší</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2, preto sa list %3 pripojí k najľahšiemu stromu s váhou %4 a vznikne strom s váhou %5; %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V zozname je jediná hodnota bajtu, %1, preto jej list dostane vlastný koreň a kód 0 (kód nesmie byť prázdny).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Na začiatku obsahuje zoznam početností %n znakov zoradených vzostupne podľa početnosti (pri rovnakej početnosti je skôr znak s vyššou hodnotou bajtu); les je zatiaľ prázdny.</source>
        <translation>
            <numerusform>Na začiatku obsahuje zoznam početností %n znak; les je zatiaľ prázdny.</numerusform>
            <numerusform>Na začiatku obsahuje zoznam početností %n znaky zoradené vzostupne podľa početnosti (pri rovnakej početnosti je skôr znak s vyššou hodnotou bajtu); les je zatiaľ prázdny.</numerusform>
            <numerusform>Na začiatku obsahuje zoznam početností %n znakov zoradených vzostupne podľa početnosti (pri rovnakej početnosti je skôr znak s vyššou hodnotou bajtu); les je zatiaľ prázdny.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>V lese je %n stromov s váhou %1; vezme sa skorší z nich, %2. zľava, lebo najľahší strom sa hľadá zľava a pri rovnakej váhe zostane prvý nájdený.</source>
        <translation>
            <numerusform>V lese je %n strom s váhou %1; vezme sa skorší z nich, %2. zľava, lebo najľahší strom sa hľadá zľava a pri rovnakej váhe zostane prvý nájdený.</numerusform>
            <numerusform>V lese sú %n stromy s váhou %1; vezme sa skorší z nich, %2. zľava, lebo najľahší strom sa hľadá zľava a pri rovnakej váhe zostane prvý nájdený.</numerusform>
            <numerusform>V lese je %n stromov s váhou %1; vezme sa skorší z nich, %2. zľava, lebo najľahší strom sa hľadá zľava a pri rovnakej váhe zostane prvý nájdený.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>V lese je %n stromov s váhou %1; vezmú sa dva skoršie z nich, %2. a %3. zľava, lebo najľahší strom sa hľadá zľava a pri rovnakej váhe zostane prvý nájdený.</source>
        <translation>
            <numerusform>V lese je %n strom s váhou %1; vezmú sa dva skoršie z nich, %2. a %3. zľava, lebo najľahší strom sa hľadá zľava a pri rovnakej váhe zostane prvý nájdený.</numerusform>
            <numerusform>V lese sú %n stromy s váhou %1; vezmú sa dva skoršie z nich, %2. a %3. zľava, lebo najľahší strom sa hľadá zľava a pri rovnakej váhe zostane prvý nájdený.</numerusform>
            <numerusform>V lese je %n stromov s váhou %1; vezmú sa dva skoršie z nich, %2. a %3. zľava, lebo najľahší strom sa hľadá zľava a pri rovnakej váhe zostane prvý nájdený.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeProblems</name>
    <message>
        <source>znaku %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabuľka kódov je prázdna.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód %1 (%2) obsahuje iný znak ako 0 a 1, preto nie je cestou v strome.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód %1 (%2) je rovnaký ako kód %3; dva listy nemôžu mať tú istú cestu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód %1 (%2) je predponou kódu %3 (%4): cesta by viedla cez list, a list nemá potomkov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód %1 (%2) je predponou kódu %3 (%4): na jeho mieste je vnútorný uzol, nie list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Constructions</name>
    <message>
        <source>Kód tohto programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učebnicový Huffmanov kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanonický kód s dĺžkami tohto programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanonický kód s dĺžkami učebnicového kódu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód s obmedzenou dĺžkou (najviac %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shannonov–Fanov kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód s pevnou dĺžkou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tento program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učebnicový</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanonický</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanonický učebnicový</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obmedzený (L = %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shannon–Fano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pevná dĺžka</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najkratší možný: žiadny prefixový kód nepotrebuje menej bitov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O %1 dlhší ako najkratší: má dĺžky kódov tohto programu, ktorého pravidlá nespojili vždy dva najľahšie stromy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O %1 dlhší ako najkratší: pravidlá tohto programu (list z hlavy zoznamu pripojiť k najľahšiemu stromu, listy spojiť skôr ako stromy) nespojili vždy dva najľahšie stromy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O %1 dlhší ako najkratší: žiadny kód nesmie mať viac ako %2, preto zriedkavé znaky dostanú kratšie kódy a častejšie dlhšie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O %1 dlhší ako najkratší: delenie zhora rozdelí znaky zoradené podľa početnosti na dve časti s čo najbližšími súčtami (pri zhode skoršie delenie), no také delenie nemusí dať najkratší kód.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O %1 dlhší ako najkratší: každý znak dostane %2, či je častý, alebo zriedkavý.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/2^%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súčet 2^(−dĺžka kódu) cez všetky kódy je 1: strom kódov nemá voľnú vetvu, žiadny kód sa nedá skrátiť bez predĺženia iného.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súčet 2^(−dĺžka kódu) cez všetky kódy je menší ako 1: v strome kódov ostali voľné vetvy, niektorý kód by sa dal skrátiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súčet 2^(−dĺžka kódu) cez všetky kódy je väčší ako 1: také dĺžky nemôže mať žiadny prefixový kód, niektorý kód je predponou iného.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DecodeSteps</name>
    <message>
        <source>Znaky %1 a %2 majú rovnaký kód %3: dekódovanie vydá vždy %1, lebo kódy porovnáva v poradí hodnôt bajtov a berie prvý zhodný.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód %1 znaku %2 je predponou kódu %3 znaku %4: dekódovanie vydá %2 hneď, ako prečíta %1, preto sa znak %4 nedekóduje nikdy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Bity %1 od pozície %2 nezačínajú žiaden kód: už sa nič nezhoduje, preto sa zvyšok bitového reťazca (%3) zahodí.</source>
        <translation>
            <numerusform>Bit %1 od pozície %2 nezačína žiaden kód: už sa nič nezhoduje, preto sa zvyšok bitového reťazca (%3) zahodí.</numerusform>
            <numerusform>Bity %1 od pozície %2 nezačínajú žiaden kód: už sa nič nezhoduje, preto sa zvyšok bitového reťazca (%3) zahodí.</numerusform>
            <numerusform>Bity %1 od pozície %2 nezačínajú žiaden kód: už sa nič nezhoduje, preto sa zvyšok bitového reťazca (%3) zahodí.</numerusform>
        </translation>
    </message>
    <message>
        <source>Čítanie začína v koreni stromu; každý bit vedie po hrane 0 doľava alebo 1 doprava.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Koniec: bity %1 nedokončili žiaden kód, tento zvyšok sa zahodí.</source>
        <translation>
            <numerusform>Koniec: bit %1 nedokončil žiaden kód, tento zvyšok sa zahodí.</numerusform>
            <numerusform>Koniec: bity %1 nedokončili žiaden kód, tento zvyšok sa zahodí.</numerusform>
            <numerusform>Koniec: bity %1 nedokončili žiaden kód, tento zvyšok sa zahodí.</numerusform>
        </translation>
    </message>
    <message>
        <source>Prečítaný bit %1 dokončil kód %2: znak %3 sa pripíše k dekódovanému textu a čítanie sa vráti ku koreňu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Prečítaný bit %1: bity %2 ešte netvoria celý kód, čítanie pokračuje.</source>
        <translation>
            <numerusform>Prečítaný bit %1: bit %2 ešte netvorí celý kód, čítanie pokračuje.</numerusform>
            <numerusform>Prečítaný bit %1: bity %2 ešte netvoria celý kód, čítanie pokračuje.</numerusform>
            <numerusform>Prečítaný bit %1: bity %2 ešte netvoria celý kód, čítanie pokračuje.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileAnatomy</name>
    <message>
        <source>počet kódov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>znak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dĺžka kódu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kód</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet bitov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dáta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>výplň</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>prebytok</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Počet kódov: tabuľka kódov má %n kódov, každý ako znak, dĺžka kódu a znaky kódu.</source>
        <translation>
            <numerusform>Počet kódov: tabuľka kódov má %n kód, každý ako znak, dĺžka kódu a znaky kódu.</numerusform>
            <numerusform>Počet kódov: tabuľka kódov má %n kódy, každý ako znak, dĺžka kódu a znaky kódu.</numerusform>
            <numerusform>Počet kódov: tabuľka kódov má %n kódov, každý ako znak, dĺžka kódu a znaky kódu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Počet kódov je %1: nenasleduje žiaden kód.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znak %1. kódu: bajt %2 s hodnotou %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Dĺžka kódu znaku %1: kód má %n znakov.</source>
        <translation>
            <numerusform>Dĺžka kódu znaku %1: kód má %n znak.</numerusform>
            <numerusform>Dĺžka kódu znaku %1: kód má %n znaky.</numerusform>
            <numerusform>Dĺžka kódu znaku %1: kód má %n znakov.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kód znaku %1: %2, každý znak kódu v jednom bajte (&apos;0&apos; ako 0x30, &apos;1&apos; ako 0x31).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Počet bitov: bitový reťazec má %n bitov, v dátach po osem v bajte.</source>
        <translation>
            <numerusform>Počet bitov: bitový reťazec má %n bit, v dátach po osem v bajte.</numerusform>
            <numerusform>Počet bitov: bitový reťazec má %n bity, v dátach po osem v bajte.</numerusform>
            <numerusform>Počet bitov: bitový reťazec má %n bitov, v dátach po osem v bajte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Počet bitov je %1: bitový reťazec je prázdny.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dáta: %1 bitového reťazca po osem v bajte (%2), prvý bit v najvyššom ráde bajtu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výplň: súbor bez bitov končí jedným bajtom 0x00, celý je výplň.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Výplň: %n bitov na konci posledného bajtu dát za koncom bitového reťazca, zapísané ako nuly; čítanie ich odreže.</source>
        <translation>
            <numerusform>Výplň: %n bit na konci posledného bajtu dát za koncom bitového reťazca, zapísané ako nuly; čítanie ich odreže.</numerusform>
            <numerusform>Výplň: %n bity na konci posledného bajtu dát za koncom bitového reťazca, zapísané ako nuly; čítanie ich odreže.</numerusform>
            <numerusform>Výplň: %n bitov na konci posledného bajtu dát za koncom bitového reťazca, zapísané ako nuly; čítanie ich odreže.</numerusform>
        </translation>
    </message>
    <message>
        <source>Prebytok: %1 za dátami, ktoré počet bitov nepotrebuje; čítanie ich odreže.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, prebytok %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, text %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlavička %1, dáta %2 (%3), výplň %4%5; súbor má spolu %6%7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výplň: súbor bez bitov končí jedným bajtom výplne, tu %1 (tento program tam zapisuje 0x00); čítanie ho odreže.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HandleException</name>
    <message>
        <source>Arithmetic overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor &quot;%1&quot; je poškodený: %2 (na pozícii %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chýba počet kódov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chýba %1. kód z %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kód znaku %1 je neúplný</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dĺžka kódu znaku %1 je 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chýba počet bitov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>počet bitov %1 presahuje dáta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerSentences</name>
    <message>
        <source>Kódovanie číta text znak po znaku a kód každého znaku, cestu od koreňa k jeho listu, pripíše na koniec bitového reťazca.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1. znak textu je %2: jeho kód %3 sa pripíše na koniec bitového reťazca, ktorý má teraz %n bitov.</source>
        <translation>
            <numerusform>%1. znak textu je %2: jeho kód %3 sa pripíše na koniec bitového reťazca, ktorý má teraz %n bit.</numerusform>
            <numerusform>%1. znak textu je %2: jeho kód %3 sa pripíše na koniec bitového reťazca, ktorý má teraz %n bity.</numerusform>
            <numerusform>%1. znak textu je %2: jeho kód %3 sa pripíše na koniec bitového reťazca, ktorý má teraz %n bitov.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Za bitovým reťazcom dopĺňa posledný bajt súboru %n bitov výplne (%1); tie sa nedekódujú, lebo hlavička súboru udáva počet bitov a dekódovanie končí na poslednom z nich.</source>
        <translation>
            <numerusform>Za bitovým reťazcom dopĺňa posledný bajt súboru %n bit výplne (%1); ten sa nedekóduje, lebo hlavička súboru udáva počet bitov a dekódovanie končí na poslednom z nich.</numerusform>
            <numerusform>Za bitovým reťazcom dopĺňa posledný bajt súboru %n bity výplne (%1); tie sa nedekódujú, lebo hlavička súboru udáva počet bitov a dekódovanie končí na poslednom z nich.</numerusform>
            <numerusform>Za bitovým reťazcom dopĺňa posledný bajt súboru %n bitov výplne (%1); tie sa nedekódujú, lebo hlavička súboru udáva počet bitov a dekódovanie končí na poslednom z nich.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>bit %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bity %1 až %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>váš kód potrebuje %1, najkratší možný %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zadanie č. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stavba stromu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabuľka kódov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dekódovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kódovanie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veľkosť súboru</source>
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
        <source>Postavte Huffmanov strom podľa pravidiel tohto programu: v každom kroku vyberte dva prvky, ktoré sa spoja, a ich súčet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Postavte Huffmanov strom učebnicovým postupom: v každom kroku spojte dva najľahšie stromy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napíšte kód každého znaku tak, ako ho dá strom postavený podľa pravidiel tohto programu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napíšte bezpredponový kód každého znaku s najkratším možným celkovým počtom bitov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dekódujte bitový reťazec podľa tabuľky kódov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Posledný bajt je doplnený výplňou: platných je len prvých %n bitov.</source>
        <translation>
            <numerusform>Posledný bajt je doplnený výplňou: platný je len prvý %n bit.</numerusform>
            <numerusform>Posledný bajt je doplnený výplňou: platné sú len prvé %n bity.</numerusform>
            <numerusform>Posledný bajt je doplnený výplňou: platných je len prvých %n bitov.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bity na konci, ktoré nedokončia žiadny kód, sú zvyšok.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zakódujte slovo „%1“ podľa tabuľky kódov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koľko bajtov má súbor .dat, ktorý program uloží pre tento text? Uveďte aj jeho hlavičku, dáta a výplň.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text: „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Váhy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kódy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bity: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strom s váhou %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prvok sa nedá spojiť sám so sebou: vyberte dva rôzne prvky.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom je hotový: už nie je čo spojiť.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spájajú sa vždy dva najľahšie stromy: %1 k nim nepatrí, ľahší je %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súčet nesedí: %1 a %2 dajú strom s váhou %3, nie %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zo zoznamu sa berie vždy jeho hlava (pri spojení dvoch listov aj prvok za ňou): %1 ešte nie je na rade, namiesto neho patrí do kroku %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najprv treba spojiť stromy: druhý najľahší strom s váhou %1 je ľahší ako hlava zoznamu, preto sa namiesto prvku %2 spoja %3 a %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stromy sa spájajú najprv, len keď je druhý najľahší strom ľahší ako hlava zoznamu; to teraz neplatí, na rade je hlava zoznamu, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najľahší strom s váhou %1 je ťažší ako prvok za hlavou zoznamu, preto sa spoja dva listy, %2 a %3; %4 sa nepripája.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Najľahší strom s váhou %1 nie je ťažší ako prvok za hlavou zoznamu, preto sa hlava %2 pripojí k najľahšiemu stromu, %3, nie k prvku %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List sa pripája k najľahšiemu stromu: %1 ním nie je, najľahší je %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spájajú sa dva najľahšie stromy: %1 k nim nepatrí, patrí sem %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riadok %1 „%2“ nemenuje dva prvky, ako práve stoja: prvok je jeho váha a znaky pod ním, napríklad „2 cd + 2 r = 4“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riadok %1 „%2“: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kroky sú správne, ale strom nie je hotový: po kroku %1 ešte zostáva viac stromov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správne: strom je hotový.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom je hotový a je to strom tohto programu, kódy vrátane: kód potrebuje %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strom je hotový: jeho kód potrebuje %1, najkratší možný; kódy tohto programu potrebujú %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správne: sú to kódy tohto programu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Správne: kód je bezpredponový a najkratší možný (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riadok %1 „%2“ nie je znak a jeho kód (napríklad „a 0“ alebo „SP 110“).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riadok %1: %2 nie je znak tohto zadania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riadok %1: znak %2 už kód má.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód znaku %1 smie obsahovať len znaky 0 a 1, aspoň jeden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znak %1 nemá kód: kód potrebuje každý znak zadania.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znaky %1 a %2 majú rovnaký kód: dekódovanie by ich nerozlíšilo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód znaku %1 je predponou kódu znaku %2: bity by sa nedali jednoznačne dekódovať.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Častejší znak %1 (%2) má dlhší kód ako zriedkavejší znak %3 (%4): ich výmenou by bol kód kratší; %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód je bezpredponový, ale nie najkratší: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 má kód %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód je bezpredponový, ale podľa pravidiel tohto programu: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Znak č. %1 je nesprávny: %2 dávajú %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text je neúplný: chýba znak č. %1, %3, ktorý dávajú %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Za znakom č. %1 text končí: %2 sú výplň posledného bajtu, nie znaky.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Za znakom č. %1 text končí: %2 nedokončia žiadny kód, sú zvyšok, ktorý sa zahodí.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text je dlhší, ako bity dovolia: končí znakom č. %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitový reťazec smie obsahovať len 0, 1 a medzery: znak č. %1 je iný.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kód znaku č. %1, %2, je nesprávny: na bitoch %3 až %4 má byť %5, nie %6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bity sú neúplné: kód znaku č. %1, %2, je %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Za kódom posledného znaku nasledujú ešte bity %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor má %1: hlavičku %2 (počet kódov 4 bajty, %3 po 2 bajtoch na znak a dĺžku, %4 kódov, počet bitov 4 bajty) a dáta %5, ktoré nesú %6 a %7 výplne.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odpoveď je veľkosť súboru v bajtoch, prípadne za ňou hlavička a dáta v bajtoch a výplň v bitoch, napríklad „31 27 4 5“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veľkosť súboru nie je %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hlavička nemá %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dáta nemajú %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Výplň nemá %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Učebnicový Huffmanov kód, ktorý vždy spojí dva najľahšie stromy, potrebuje %1, o %2 menej ako tento kód (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Učebnicový Huffmanov kód, ktorý vždy spojí dva najľahšie stromy, potrebuje %1, o %2 menej: v kroku %3 by spojil najmenšie váhy %4 a %5, kým pravidlá tohto programu spojili %6 a %7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tento kód potrebuje rovnako veľa bitov ako učebnicový Huffmanov kód.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsNotes</name>
    <message>
        <source>Súbor .dat je väčší ako text, lebo jeho hlavička má %1: 8 bajtov dvoch počtov a pri každom kóde tabuľky 2 bajty (znak a dĺžka) a bajt na každý jeho bit. To je viac, ako kódy ušetria na dátach; text s týmto rozdelením znakov by sa oplatil od dĺžky %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Súbor .dat je väčší ako text, lebo jeho hlavička má %1: 8 bajtov dvoch počtov a pri každom kóde tabuľky 2 bajty (znak a dĺžka) a bajt na každý jeho bit. Kódy tu majú v priemere %2, nie menej ako 8 bitov bajtu textu, preto by sa neoplatil ani dlhší text s týmto rozdelením znakov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text má jedinú hodnotu bajtu, preto je jeho entropia 0 bitov: nie je čo rozlišovať. Každý kód však má aspoň 1 bit, a tak je účinnosť (entropia delená priemernou dĺžkou kódu) 0 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Posledných %n bitov súboru nepatrí žiadnemu kódu: dekódovanie ich zahodí, preto sa nerátajú do priemernej dĺžky kódu ani do porovnania s učebnicovým kódom.</source>
        <translation>
            <numerusform>Posledný %n bit súboru nepatrí žiadnemu kódu: dekódovanie ho zahodí, preto sa neráta do priemernej dĺžky kódu ani do porovnania s učebnicovým kódom.</numerusform>
            <numerusform>Posledné %n bity súboru nepatria žiadnemu kódu: dekódovanie ich zahodí, preto sa nerátajú do priemernej dĺžky kódu ani do porovnania s učebnicovým kódom.</numerusform>
            <numerusform>Posledných %n bitov súboru nepatrí žiadnemu kódu: dekódovanie ich zahodí, preto sa nerátajú do priemernej dĺžky kódu ani do porovnania s učebnicovým kódom.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Weights</name>
    <message>
        <source>očakáva sa aspoň jedna váha, napríklad „a 5, b 2“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL alebo 0x00 až 0xFF, nie „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL alebo 0x00 až 0xFF; znak &apos;%1&apos; má v UTF-8 %n bajtov (%2), každý treba zadať zvlášť</source>
        <translation>
            <numerusform>očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL alebo 0x00 až 0xFF; znak &apos;%1&apos; má v UTF-8 %n bajt (%2), každý treba zadať zvlášť</numerusform>
            <numerusform>očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL alebo 0x00 až 0xFF; znak &apos;%1&apos; má v UTF-8 %n bajty (%2), každý treba zadať zvlášť</numerusform>
            <numerusform>očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL alebo 0x00 až 0xFF; znak &apos;%1&apos; má v UTF-8 %n bajtov (%2), každý treba zadať zvlášť</numerusform>
        </translation>
    </message>
    <message>
        <source>hodnota bajtu %1 je už zadaná; každá smie byť raz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>očakáva sa medzera a početnosť hodnoty bajtu %1 (kladné celé číslo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>očakáva sa kladná početnosť, nie 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>početnosť je väčšia ako 2147483647</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>súčet početností presahuje 2147483647, najväčšiu váhu stromu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>za početnosťou sa očakáva čiarka alebo nový riadok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riadok %1, stĺpec %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message numerus="yes">
        <source>%n bitov</source>
        <translation>
            <numerusform>%n bit</numerusform>
            <numerusform>%n bity</numerusform>
            <numerusform>%n bitov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bajtov</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n znakov</source>
        <translation>
            <numerusform>%n znak</numerusform>
            <numerusform>%n znaky</numerusform>
            <numerusform>%n znakov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kódov</source>
        <translation>
            <numerusform>%n kód</numerusform>
            <numerusform>%n kódy</numerusform>
            <numerusform>%n kódov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n výskytov</source>
        <translation>
            <numerusform>%n výskyt</numerusform>
            <numerusform>%n výskyty</numerusform>
            <numerusform>%n výskytov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bitu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bitu na bajt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
