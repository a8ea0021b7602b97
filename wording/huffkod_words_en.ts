<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk_SK">
<context>
    <name>Access</name>
    <message>
        <source>list %1</source>
        <translation>leaf %1</translation>
    </message>
    <message numerus="yes">
        <source>, %n výskytov</source>
        <translation>
            <numerusform>, %n occurrence</numerusform>
            <numerusform>, %n occurrences</numerusform>
        </translation>
    </message>
    <message>
        <source>, kód %1</source>
        <translation>, code %1</translation>
    </message>
    <message numerus="yes">
        <source>vnútorný uzol, váha %n</source>
        <translation>
            <numerusform>inner node, weight %n</numerusform>
            <numerusform>inner node, weight %n</numerusform>
        </translation>
    </message>
    <message>
        <source>na zvýraznenej ceste</source>
        <translation>on the highlighted path</translation>
    </message>
    <message>
        <source>nový koreň</source>
        <translation>new root</translation>
    </message>
</context>
<context>
    <name>BuildSteps</name>
    <message>
        <source>%1 s početnosťou %2</source>
        <translation>%1 with frequency %2</translation>
    </message>
    <message>
        <source>ľahší strom (%1) ide na stranu 0</source>
        <translation>the lighter tree (%1) goes to side 0</translation>
    </message>
    <message>
        <source>pri rovnakých váhach ide skorší z nich na stranu 0</source>
        <translation>of equal weights, the earlier goes to side 0</translation>
    </message>
    <message>
        <source>pri rovnakých váhach ide neskorší z nich na stranu 0</source>
        <translation>of equal weights, the later goes to side 0</translation>
    </message>
    <message>
        <source>, druhý najľahší strom neexistuje, lebo všetky stromy vážia %1</source>
        <translation>, and there is no second lightest tree, since every tree weighs %1</translation>
    </message>
    <message>
        <source>, druhý najľahší strom s váhou %1 nie je ľahší ako hlava zoznamu</source>
        <translation>, and the second lightest tree, of weight %1, is not lighter than the head of the list</translation>
    </message>
    <message>
        <source>Druhý najľahší strom má váhu %1, menej ako hlava zoznamu %2, preto sa najprv spoja dva najľahšie stromy: %3 a %4 dajú strom s váhou %5; %6.</source>
        <translation>The second lightest tree has weight %1, less than the head of the list %2, so the two lightest trees are merged first: %3 and %4 make a tree of weight %5; %6.</translation>
    </message>
    <message numerus="yes">
        <source>Zoznam je prázdny a v lese zostáva %n stromov, preto sa spoja dva najľahšie: %1 a %2 dajú strom s váhou %3; %4.</source>
        <translation>
            <numerusform>The list is empty and %n tree is left in the forest, so the two lightest are merged: %1 and %2 make a tree of weight %3; %4.</numerusform>
            <numerusform>The list is empty and %n trees are left in the forest, so the two lightest are merged: %1 and %2 make a tree of weight %3; %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>Spoja sa dva najľahšie stromy: %1 a %2 dajú strom s váhou %3; %4.</source>
        <translation>The two lightest trees are merged: %1 and %2 make a tree of weight %3; %4.</translation>
    </message>
    <message>
        <source>Les je prázdny</source>
        <translation>The forest is empty</translation>
    </message>
    <message>
        <source>Najľahší strom má váhu %1, viac ako nasledujúci prvok zoznamu %2</source>
        <translation>The lightest tree has weight %1, more than the next list element %2</translation>
    </message>
    <message>
        <source>%1 má menšiu početnosť a ide na stranu 0</source>
        <translation>%1 has the lower frequency and goes to side 0</translation>
    </message>
    <message>
        <source>pri rovnakých početnostiach ide neskorší %1 na stranu 0</source>
        <translation>of equal frequencies, the later %1 goes to side 0</translation>
    </message>
    <message>
        <source>%1, preto sa spoja dva listy %2 (%3) a %4 (%5) do stromu s váhou %6; %7.</source>
        <translation>%1, so the two leaves %2 (%3) and %4 (%5) are paired into a tree of weight %6; %7.</translation>
    </message>
    <message>
        <source>Hlava zoznamu %1 je jeho posledný prvok</source>
        <translation>The head of the list %1 is its last element</translation>
    </message>
    <message>
        <source>Najľahší strom s váhou %1 nie je ťažší ako nasledujúci prvok zoznamu %2</source>
        <translation>The lightest tree, of weight %1, is not heavier than the next list element %2</translation>
    </message>
    <message>
        <source>list ide na stranu 0, lebo je ľahší</source>
        <translation>the leaf goes to side 0, since it is lighter</translation>
    </message>
    <message>
        <source>pri rovnakej váhe ide strom na stranu 0</source>
        <translation>of equal weight, the tree goes to side 0</translation>
    </message>
    <message>
        <source>strom ide na stranu 0, lebo je ľahší</source>
        <translation>the tree goes to side 0, since it is lighter</translation>
    </message>
    <message>
        <source>%1%2, preto sa list %3 pripojí k najľahšiemu stromu s váhou %4 a vznikne strom s váhou %5; %6.</source>
        <translation>%1%2, so the leaf %3 is joined to the lightest tree, of weight %4, making a tree of weight %5; %6.</translation>
    </message>
    <message>
        <source>V zozname je jediná hodnota bajtu, %1, preto jej list dostane vlastný koreň a kód 0 (kód nesmie byť prázdny).</source>
        <translation>The list holds a single byte value, %1, so its leaf gets a root of its own and the code 0 (a code may not be empty).</translation>
    </message>
    <message numerus="yes">
        <source>Na začiatku obsahuje zoznam početností %n znakov zoradených vzostupne podľa početnosti (pri rovnakej početnosti je skôr znak s vyššou hodnotou bajtu); les je zatiaľ prázdny.</source>
        <translation>
            <numerusform>At the start the frequency list holds %n character; the forest is still empty.</numerusform>
            <numerusform>At the start the frequency list holds %n characters in ascending order of frequency (of equal frequencies, the higher byte value first); the forest is still empty.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>V lese je %n stromov s váhou %1; vezme sa skorší z nich, %2. zľava, lebo najľahší strom sa hľadá zľava a pri rovnakej váhe zostane prvý nájdený.</source>
        <translation>
            <numerusform>The forest holds %n tree of weight %1; the leftmost of them, number %2, is taken, since the lightest tree is looked for from the left and of equal weights the first one found stays.</numerusform>
            <numerusform>The forest holds %n trees of weight %1; the leftmost of them, number %2, is taken, since the lightest tree is looked for from the left and of equal weights the first one found stays.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>V lese je %n stromov s váhou %1; vezmú sa dva skoršie z nich, %2. a %3. zľava, lebo najľahší strom sa hľadá zľava a pri rovnakej váhe zostane prvý nájdený.</source>
        <translation>
            <numerusform>The forest holds %n tree of weight %1; the two leftmost of them, numbers %2 and %3, are taken, since the lightest tree is looked for from the left and of equal weights the first one found stays.</numerusform>
            <numerusform>The forest holds %n trees of weight %1; the two leftmost of them, numbers %2 and %3, are taken, since the lightest tree is looked for from the left and of equal weights the first one found stays.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeProblems</name>
    <message>
        <source>znaku %1</source>
        <translation>of character %1</translation>
    </message>
    <message>
        <source>Tabuľka kódov je prázdna.</source>
        <translation>The code table is empty.</translation>
    </message>
    <message>
        <source>Kód %1 (%2) obsahuje iný znak ako 0 a 1, preto nie je cestou v strome.</source>
        <translation>The code %1 (%2) holds a character other than 0 and 1, so it is no path in a tree.</translation>
    </message>
    <message>
        <source>Kód %1 (%2) je rovnaký ako kód %3; dva listy nemôžu mať tú istú cestu.</source>
        <translation>The code %1 (%2) is the same as the code %3; two leaves cannot have the same path.</translation>
    </message>
    <message>
        <source>Kód %1 (%2) je predponou kódu %3 (%4): cesta by viedla cez list, a list nemá potomkov.</source>
        <translation>The code %1 (%2) is a prefix of the code %3 (%4): its path would lead through a leaf, and a leaf has no children.</translation>
    </message>
    <message>
        <source>Kód %1 (%2) je predponou kódu %3 (%4): na jeho mieste je vnútorný uzol, nie list.</source>
        <translation>The code %1 (%2) is a prefix of the code %3 (%4): in its place stands an inner node, not a leaf.</translation>
    </message>
</context>
<context>
    <name>Constructions</name>
    <message>
        <source>Kód tohto programu</source>
        <translation>This program&apos;s code</translation>
    </message>
    <message>
        <source>Učebnicový Huffmanov kód</source>
        <translation>Textbook Huffman code</translation>
    </message>
    <message>
        <source>Kanonický kód s dĺžkami tohto programu</source>
        <translation>Canonical code with this program&apos;s lengths</translation>
    </message>
    <message>
        <source>Kanonický kód s dĺžkami učebnicového kódu</source>
        <translation>Canonical code with the textbook code&apos;s lengths</translation>
    </message>
    <message>
        <source>Kód s obmedzenou dĺžkou (najviac %1)</source>
        <translation>Length-limited code (at most %1)</translation>
    </message>
    <message>
        <source>Shannonov–Fanov kód</source>
        <translation>Shannon–Fano code</translation>
    </message>
    <message>
        <source>Kód s pevnou dĺžkou</source>
        <translation>Fixed-length code</translation>
    </message>
    <message>
        <source>Tento program</source>
        <translation>This program</translation>
    </message>
    <message>
        <source>Učebnicový</source>
        <translation>Textbook</translation>
    </message>
    <message>
        <source>Kanonický</source>
        <translation>Canonical</translation>
    </message>
    <message>
        <source>Kanonický učebnicový</source>
        <translation>Canonical textbook</translation>
    </message>
    <message>
        <source>Obmedzený (L = %1)</source>
        <translation>Limited (L = %1)</translation>
    </message>
    <message>
        <source>Shannon–Fano</source>
        <translation>Shannon–Fano</translation>
    </message>
    <message>
        <source>Pevná dĺžka</source>
        <translation>Fixed length</translation>
    </message>
    <message>
        <source>Najkratší možný: žiadny prefixový kód nepotrebuje menej bitov.</source>
        <translation>As short as possible: no prefix code needs fewer bits.</translation>
    </message>
    <message>
        <source>O %1 dlhší ako najkratší: má dĺžky kódov tohto programu, ktorého pravidlá nespojili vždy dva najľahšie stromy.</source>
        <translation>%1 longer than the shortest: it has the code lengths of this program, whose rules did not always merge the two lightest trees.</translation>
    </message>
    <message>
        <source>O %1 dlhší ako najkratší: pravidlá tohto programu (list z hlavy zoznamu pripojiť k najľahšiemu stromu, listy spojiť skôr ako stromy) nespojili vždy dva najľahšie stromy.</source>
        <translation>%1 longer than the shortest: this program&apos;s rules (join the leaf at the head of the list to the lightest tree, pair leaves before merging trees) did not always merge the two lightest trees.</translation>
    </message>
    <message>
        <source>O %1 dlhší ako najkratší: žiadny kód nesmie mať viac ako %2, preto zriedkavé znaky dostanú kratšie kódy a častejšie dlhšie.</source>
        <translation>%1 longer than the shortest: no code may be longer than %2, so rare characters get shorter codes and more frequent ones longer codes.</translation>
    </message>
    <message>
        <source>O %1 dlhší ako najkratší: delenie zhora rozdelí znaky zoradené podľa početnosti na dve časti s čo najbližšími súčtami (pri zhode skoršie delenie), no také delenie nemusí dať najkratší kód.</source>
        <translation>%1 longer than the shortest: the top-down split divides the characters, sorted by frequency, into two parts of sums as close as can be (the earlier split on a tie), but such splits need not give the shortest code.</translation>
    </message>
    <message>
        <source>O %1 dlhší ako najkratší: každý znak dostane %2, či je častý, alebo zriedkavý.</source>
        <translation>%1 longer than the shortest: every character gets %2, frequent or rare.</translation>
    </message>
    <message>
        <source>%1/2^%2</source>
        <translation>%1/2^%2</translation>
    </message>
    <message>
        <source>Súčet 2^(−dĺžka kódu) cez všetky kódy je 1: strom kódov nemá voľnú vetvu, žiadny kód sa nedá skrátiť bez predĺženia iného.</source>
        <translation>The sum of 2^(−code length) over all codes is 1: the code tree has no free branch, and no code can be shortened without lengthening another.</translation>
    </message>
    <message>
        <source>Súčet 2^(−dĺžka kódu) cez všetky kódy je menší ako 1: v strome kódov ostali voľné vetvy, niektorý kód by sa dal skrátiť.</source>
        <translation>The sum of 2^(−code length) over all codes is less than 1: the code tree has free branches left, and some code could be shortened.</translation>
    </message>
    <message>
        <source>Súčet 2^(−dĺžka kódu) cez všetky kódy je väčší ako 1: také dĺžky nemôže mať žiadny prefixový kód, niektorý kód je predponou iného.</source>
        <translation>The sum of 2^(−code length) over all codes is more than 1: no prefix code can have such lengths, and some code is a prefix of another.</translation>
    </message>
</context>
<context>
    <name>DecodeSteps</name>
    <message>
        <source>Znaky %1 a %2 majú rovnaký kód %3: dekódovanie vydá vždy %1, lebo kódy porovnáva v poradí hodnôt bajtov a berie prvý zhodný.</source>
        <translation>Characters %1 and %2 have the same code %3: decoding always gives %1, since it compares the codes in the order of the byte values and takes the first that matches.</translation>
    </message>
    <message>
        <source>Kód %1 znaku %2 je predponou kódu %3 znaku %4: dekódovanie vydá %2 hneď, ako prečíta %1, preto sa znak %4 nedekóduje nikdy.</source>
        <translation>The code %1 of character %2 is a prefix of the code %3 of character %4: decoding gives %2 as soon as it reads %1, so character %4 is never decoded.</translation>
    </message>
    <message numerus="yes">
        <source>Bity %1 od pozície %2 nezačínajú žiaden kód: už sa nič nezhoduje, preto sa zvyšok bitového reťazca (%3) zahodí.</source>
        <translation>
            <numerusform>The bit %1 from position %2 begins no code: nothing can match any more, so the remainder of the bit string (%3) is dropped.</numerusform>
            <numerusform>The bits %1 from position %2 begin no code: nothing can match any more, so the remainder of the bit string (%3) is dropped.</numerusform>
        </translation>
    </message>
    <message>
        <source>Čítanie začína v koreni stromu; každý bit vedie po hrane 0 doľava alebo 1 doprava.</source>
        <translation>Reading starts at the root of the tree; each bit leads along the edge 0 to the left or 1 to the right.</translation>
    </message>
    <message numerus="yes">
        <source>Koniec: bity %1 nedokončili žiaden kód, tento zvyšok sa zahodí.</source>
        <translation>
            <numerusform>End: the bit %1 completed no code; this remainder is dropped.</numerusform>
            <numerusform>End: the bits %1 completed no code; this remainder is dropped.</numerusform>
        </translation>
    </message>
    <message>
        <source>Prečítaný bit %1 dokončil kód %2: znak %3 sa pripíše k dekódovanému textu a čítanie sa vráti ku koreňu.</source>
        <translation>The bit read, %1, completes the code %2: character %3 is added to the decoded text and reading goes back to the root.</translation>
    </message>
    <message numerus="yes">
        <source>Prečítaný bit %1: bity %2 ešte netvoria celý kód, čítanie pokračuje.</source>
        <translation>
            <numerusform>Bit read: %1; the bit %2 does not make a whole code yet, reading goes on.</numerusform>
            <numerusform>Bit read: %1; the bits %2 do not make a whole code yet, reading goes on.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileAnatomy</name>
    <message>
        <source>počet kódov</source>
        <translation>number of codes</translation>
    </message>
    <message>
        <source>znak</source>
        <translation>character</translation>
    </message>
    <message>
        <source>dĺžka kódu</source>
        <translation>code length</translation>
    </message>
    <message>
        <source>kód</source>
        <translation>code</translation>
    </message>
    <message>
        <source>počet bitov</source>
        <translation>number of bits</translation>
    </message>
    <message>
        <source>dáta</source>
        <translation>data</translation>
    </message>
    <message>
        <source>výplň</source>
        <translation>padding</translation>
    </message>
    <message>
        <source>prebytok</source>
        <translation>excess</translation>
    </message>
    <message numerus="yes">
        <source>Počet kódov: tabuľka kódov má %n kódov, každý ako znak, dĺžka kódu a znaky kódu.</source>
        <translation>
            <numerusform>Number of codes: the code table has %n code, each as a character, a code length and the characters of the code.</numerusform>
            <numerusform>Number of codes: the code table has %n codes, each as a character, a code length and the characters of the code.</numerusform>
        </translation>
    </message>
    <message>
        <source>Počet kódov je %1: nenasleduje žiaden kód.</source>
        <translation>The number of codes is %1: no code follows.</translation>
    </message>
    <message>
        <source>Znak %1. kódu: bajt %2 s hodnotou %3.</source>
        <translation>Character of code %1: byte %2 of value %3.</translation>
    </message>
    <message numerus="yes">
        <source>Dĺžka kódu znaku %1: kód má %n znakov.</source>
        <translation>
            <numerusform>Code length of character %1: the code has %n character.</numerusform>
            <numerusform>Code length of character %1: the code has %n characters.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kód znaku %1: %2, každý znak kódu v jednom bajte (&apos;0&apos; ako 0x30, &apos;1&apos; ako 0x31).</source>
        <translation>Code of character %1: %2, each character of the code in one byte (&apos;0&apos; as 0x30, &apos;1&apos; as 0x31).</translation>
    </message>
    <message numerus="yes">
        <source>Počet bitov: bitový reťazec má %n bitov, v dátach po osem v bajte.</source>
        <translation>
            <numerusform>Number of bits: the bit string has %n bit, eight to a byte in the data.</numerusform>
            <numerusform>Number of bits: the bit string has %n bits, eight to a byte in the data.</numerusform>
        </translation>
    </message>
    <message>
        <source>Počet bitov je %1: bitový reťazec je prázdny.</source>
        <translation>The number of bits is %1: the bit string is empty.</translation>
    </message>
    <message>
        <source>Dáta: %1 bitového reťazca po osem v bajte (%2), prvý bit v najvyššom ráde bajtu.</source>
        <translation>Data: the %1 of the bit string, eight to a byte (%2), the first bit in the byte&apos;s most significant place.</translation>
    </message>
    <message>
        <source>Výplň: súbor bez bitov končí jedným bajtom 0x00, celý je výplň.</source>
        <translation>Padding: a file without bits ends in one byte 0x00, which is all padding.</translation>
    </message>
    <message numerus="yes">
        <source>Výplň: %n bitov na konci posledného bajtu dát za koncom bitového reťazca, zapísané ako nuly; čítanie ich odreže.</source>
        <translation>
            <numerusform>Padding: %n bit at the end of the last data byte, past the end of the bit string, written as zero; reading cuts it off.</numerusform>
            <numerusform>Padding: %n bits at the end of the last data byte, past the end of the bit string, written as zeros; reading cuts them off.</numerusform>
        </translation>
    </message>
    <message>
        <source>Prebytok: %1 za dátami, ktoré počet bitov nepotrebuje; čítanie ich odreže.</source>
        <translation>Excess: %1 after the data, which the number of bits does not need; reading cuts them off.</translation>
    </message>
    <message>
        <source>, prebytok %1</source>
        <translation>, excess %1</translation>
    </message>
    <message>
        <source>, text %1</source>
        <translation>, text %1</translation>
    </message>
    <message>
        <source>Hlavička %1, dáta %2 (%3), výplň %4%5; súbor má spolu %6%7.</source>
        <translation>Header %1, data %2 (%3), padding %4%5; the file holds %6 in all%7.</translation>
    </message>
    <message>
        <source>Výplň: súbor bez bitov končí jedným bajtom výplne, tu %1 (tento program tam zapisuje 0x00); čítanie ho odreže.</source>
        <translation>Padding: a file without bits ends in one byte of padding, here %1 (this program writes 0x00 there); reading cuts it off.</translation>
    </message>
</context>
<context>
    <name>HandleException</name>
    <message>
        <source>Arithmetic overflow</source>
        <translation>Arithmetic overflow</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Range check error</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;</source>
        <translation>Unable to create file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unable to create file &quot;%1&quot;: %2</source>
        <translation>Unable to create file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;</source>
        <translation>Unable to open file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unable to open file &quot;%1&quot;: %2</source>
        <translation>Unable to open file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;</source>
        <translation>Unable to read file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unable to read file &quot;%1&quot;: %2</source>
        <translation>Unable to read file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;</source>
        <translation>Unable to write file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Unable to write file &quot;%1&quot;: %2</source>
        <translation>Unable to write file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Súbor &quot;%1&quot; je poškodený: %2 (na pozícii %3)</source>
        <translation>File &quot;%1&quot; is damaged: %2 (at position %3)</translation>
    </message>
    <message>
        <source>chýba počet kódov</source>
        <translation>the number of codes is missing</translation>
    </message>
    <message>
        <source>chýba %1. kód z %2</source>
        <translation>code %1 of %2 is missing</translation>
    </message>
    <message>
        <source>kód znaku %1 je neúplný</source>
        <translation>the code of character %1 is incomplete</translation>
    </message>
    <message>
        <source>dĺžka kódu znaku %1 je 0</source>
        <translation>the code length of character %1 is 0</translation>
    </message>
    <message>
        <source>chýba počet bitov</source>
        <translation>the number of bits is missing</translation>
    </message>
    <message>
        <source>počet bitov %1 presahuje dáta</source>
        <translation>the number of bits %1 exceeds the data</translation>
    </message>
    <message>
        <source>File is in use by another program</source>
        <translation>File is in use by another program</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Not a regular file</translation>
    </message>
</context>
<context>
    <name>PlayerSentences</name>
    <message>
        <source>Kódovanie číta text znak po znaku a kód každého znaku, cestu od koreňa k jeho listu, pripíše na koniec bitového reťazca.</source>
        <translation>Encoding reads the text character by character and appends the code of each, the path from the root to its leaf, to the end of the bit string.</translation>
    </message>
    <message numerus="yes">
        <source>%1. znak textu je %2: jeho kód %3 sa pripíše na koniec bitového reťazca, ktorý má teraz %n bitov.</source>
        <translation>
            <numerusform>Character %1 of the text is %2: its code %3 is appended to the end of the bit string, which now has %n bit.</numerusform>
            <numerusform>Character %1 of the text is %2: its code %3 is appended to the end of the bit string, which now has %n bits.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Za bitovým reťazcom dopĺňa posledný bajt súboru %n bitov výplne (%1); tie sa nedekódujú, lebo hlavička súboru udáva počet bitov a dekódovanie končí na poslednom z nich.</source>
        <translation>
            <numerusform>After the bit string, %n padding bit (%1) fills the last byte of the file; it is not decoded, since the header of the file gives the number of bits and decoding stops at the last of them.</numerusform>
            <numerusform>After the bit string, %n padding bits (%1) fill the last byte of the file; they are not decoded, since the header of the file gives the number of bits and decoding stops at the last of them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Practice</name>
    <message>
        <source>bit %1 (%2)</source>
        <translation>bit %1 (%2)</translation>
    </message>
    <message>
        <source>bity %1 až %2 (%3)</source>
        <translation>bits %1 to %2 (%3)</translation>
    </message>
    <message>
        <source>Správne.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <source>váš kód potrebuje %1, najkratší možný %2</source>
        <translation>your code needs %1, the shortest possible %2</translation>
    </message>
    <message>
        <source>Zadanie č. %1</source>
        <translation>Exercise no. %1</translation>
    </message>
    <message>
        <source>Stavba stromu</source>
        <translation>Build the tree</translation>
    </message>
    <message>
        <source>Tabuľka kódov</source>
        <translation>Code table</translation>
    </message>
    <message>
        <source>Dekódovanie</source>
        <translation>Decoding</translation>
    </message>
    <message>
        <source>Kódovanie</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Veľkosť súboru</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>pravidlá tohto programu</source>
        <translation>this program&apos;s rules</translation>
    </message>
    <message>
        <source>učebnicové pravidlo</source>
        <translation>the textbook rule</translation>
    </message>
    <message>
        <source>Postavte Huffmanov strom podľa pravidiel tohto programu: v každom kroku vyberte dva prvky, ktoré sa spoja, a ich súčet.</source>
        <translation>Build the Huffman tree by this program&apos;s rules: at each step choose the two elements to merge, and their sum.</translation>
    </message>
    <message>
        <source>Postavte Huffmanov strom učebnicovým postupom: v každom kroku spojte dva najľahšie stromy.</source>
        <translation>Build the Huffman tree by the textbook procedure: at each step merge the two lightest trees.</translation>
    </message>
    <message>
        <source>Napíšte kód každého znaku tak, ako ho dá strom postavený podľa pravidiel tohto programu.</source>
        <translation>Write the code of each character as the tree built by this program&apos;s rules gives it.</translation>
    </message>
    <message>
        <source>Napíšte bezpredponový kód každého znaku s najkratším možným celkovým počtom bitov.</source>
        <translation>Write a prefix-free code for each character with the smallest possible total number of bits.</translation>
    </message>
    <message>
        <source>Dekódujte bitový reťazec podľa tabuľky kódov.</source>
        <translation>Decode the bit string with the code table.</translation>
    </message>
    <message numerus="yes">
        <source>Posledný bajt je doplnený výplňou: platných je len prvých %n bitov.</source>
        <translation>
            <numerusform>The last byte is filled up with padding: only the first %n bit counts.</numerusform>
            <numerusform>The last byte is filled up with padding: only the first %n bits count.</numerusform>
        </translation>
    </message>
    <message>
        <source>Bity na konci, ktoré nedokončia žiadny kód, sú zvyšok.</source>
        <translation>Bits at the end that complete no code are a remainder.</translation>
    </message>
    <message>
        <source>Zakódujte slovo „%1“ podľa tabuľky kódov.</source>
        <translation>Encode the word “%1” with the code table.</translation>
    </message>
    <message>
        <source>Koľko bajtov má súbor .dat, ktorý program uloží pre tento text? Uveďte aj jeho hlavičku, dáta a výplň.</source>
        <translation>How many bytes does the .dat file the program saves for this text hold? Give its header, data and padding too.</translation>
    </message>
    <message>
        <source>Text: „%1“</source>
        <translation>Text: “%1”</translation>
    </message>
    <message>
        <source>Váhy: %1</source>
        <translation>Weights: %1</translation>
    </message>
    <message>
        <source>Kódy: %1</source>
        <translation>Codes: %1</translation>
    </message>
    <message>
        <source>Bity: %1</source>
        <translation>Bits: %1</translation>
    </message>
    <message>
        <source>list %1 (%2)</source>
        <translation>leaf %1 (%2)</translation>
    </message>
    <message>
        <source>strom s váhou %1 (%2)</source>
        <translation>tree of weight %1 (%2)</translation>
    </message>
    <message>
        <source>Prvok sa nedá spojiť sám so sebou: vyberte dva rôzne prvky.</source>
        <translation>An element cannot be merged with itself: choose two different elements.</translation>
    </message>
    <message>
        <source>Strom je hotový: už nie je čo spojiť.</source>
        <translation>The tree is finished: nothing is left to merge.</translation>
    </message>
    <message>
        <source>Spájajú sa vždy dva najľahšie stromy: %1 k nim nepatrí, ľahší je %2.</source>
        <translation>The two lightest trees are always merged: %1 is not one of them, %2 is lighter.</translation>
    </message>
    <message>
        <source>Súčet nesedí: %1 a %2 dajú strom s váhou %3, nie %4.</source>
        <translation>The sum is wrong: %1 and %2 make a tree of weight %3, not %4.</translation>
    </message>
    <message>
        <source>Zo zoznamu sa berie vždy jeho hlava (pri spojení dvoch listov aj prvok za ňou): %1 ešte nie je na rade, namiesto neho patrí do kroku %2.</source>
        <translation>The list is always taken from its head (and, pairing two leaves, the element after it): %1 is not due yet, %2 belongs in the step instead.</translation>
    </message>
    <message>
        <source>Najprv treba spojiť stromy: druhý najľahší strom s váhou %1 je ľahší ako hlava zoznamu, preto sa namiesto prvku %2 spoja %3 a %4.</source>
        <translation>Trees are merged first: the second lightest tree, of weight %1, is lighter than the head of the list, so instead of %2, %3 and %4 are merged.</translation>
    </message>
    <message>
        <source>Stromy sa spájajú najprv, len keď je druhý najľahší strom ľahší ako hlava zoznamu; to teraz neplatí, na rade je hlava zoznamu, %1.</source>
        <translation>Trees are merged first only when the second lightest tree is lighter than the head of the list; it is not, so the head of the list, %1, is due.</translation>
    </message>
    <message>
        <source>Najľahší strom s váhou %1 je ťažší ako prvok za hlavou zoznamu, preto sa spoja dva listy, %2 a %3; %4 sa nepripája.</source>
        <translation>The lightest tree, of weight %1, is heavier than the element after the head of the list, so two leaves are paired, %2 and %3; %4 is not joined.</translation>
    </message>
    <message>
        <source>Najľahší strom s váhou %1 nie je ťažší ako prvok za hlavou zoznamu, preto sa hlava %2 pripojí k najľahšiemu stromu, %3, nie k prvku %4.</source>
        <translation>The lightest tree, of weight %1, is not heavier than the element after the head of the list, so the head, %2, is joined to the lightest tree, %3, not to %4.</translation>
    </message>
    <message>
        <source>List sa pripája k najľahšiemu stromu: %1 ním nie je, najľahší je %2.</source>
        <translation>A leaf is joined to the lightest tree: %1 is not it, the lightest is %2.</translation>
    </message>
    <message>
        <source>Spájajú sa dva najľahšie stromy: %1 k nim nepatrí, patrí sem %2.</source>
        <translation>The two lightest trees are merged: %1 is not one of them, %2 belongs here.</translation>
    </message>
    <message>
        <source>Riadok %1 „%2“ nemenuje dva prvky, ako práve stoja: prvok je jeho váha a znaky pod ním, napríklad „2 cd + 2 r = 4“.</source>
        <translation>Line %1 “%2” does not name two elements as they stand now: an element is its weight and the characters below it, for instance “2 cd + 2 r = 4”.</translation>
    </message>
    <message>
        <source>Riadok %1 „%2“: %3</source>
        <translation>Line %1 “%2”: %3</translation>
    </message>
    <message>
        <source>Kroky sú správne, ale strom nie je hotový: po kroku %1 ešte zostáva viac stromov.</source>
        <translation>The steps are right, but the tree is not finished: after step %1 more than one tree is left.</translation>
    </message>
    <message>
        <source>Správne: strom je hotový.</source>
        <translation>Right: the tree is finished.</translation>
    </message>
    <message>
        <source>Strom je hotový a je to strom tohto programu, kódy vrátane: kód potrebuje %1.</source>
        <translation>The tree is finished and it is this program&apos;s tree, codes included: the code needs %1.</translation>
    </message>
    <message>
        <source>Strom je hotový: jeho kód potrebuje %1, najkratší možný; kódy tohto programu potrebujú %2.</source>
        <translation>The tree is finished: its code needs %1, the shortest possible; this program&apos;s codes need %2.</translation>
    </message>
    <message>
        <source>Správne: sú to kódy tohto programu.</source>
        <translation>Right: these are this program&apos;s codes.</translation>
    </message>
    <message>
        <source>Správne: kód je bezpredponový a najkratší možný (%1).</source>
        <translation>Right: the code is prefix-free and as short as possible (%1).</translation>
    </message>
    <message>
        <source>Riadok %1 „%2“ nie je znak a jeho kód (napríklad „a 0“ alebo „SP 110“).</source>
        <translation>Line %1 “%2” is not a character and its code (for instance “a 0” or “SP 110”).</translation>
    </message>
    <message>
        <source>Riadok %1: %2 nie je znak tohto zadania.</source>
        <translation>Line %1: %2 is not a character of this exercise.</translation>
    </message>
    <message>
        <source>Riadok %1: znak %2 už kód má.</source>
        <translation>Line %1: the character %2 has a code already.</translation>
    </message>
    <message>
        <source>Kód znaku %1 smie obsahovať len znaky 0 a 1, aspoň jeden.</source>
        <translation>The code of the character %1 may hold only 0 and 1, at least one of them.</translation>
    </message>
    <message>
        <source>Znak %1 nemá kód: kód potrebuje každý znak zadania.</source>
        <translation>The character %1 has no code: every character of the exercise needs one.</translation>
    </message>
    <message>
        <source>Znaky %1 a %2 majú rovnaký kód: dekódovanie by ich nerozlíšilo.</source>
        <translation>The characters %1 and %2 have the same code: decoding could not tell them apart.</translation>
    </message>
    <message>
        <source>Kód znaku %1 je predponou kódu znaku %2: bity by sa nedali jednoznačne dekódovať.</source>
        <translation>The code of the character %1 is a prefix of the code of the character %2: the bits could not be decoded unambiguously.</translation>
    </message>
    <message>
        <source>Častejší znak %1 (%2) má dlhší kód ako zriedkavejší znak %3 (%4): ich výmenou by bol kód kratší; %5.</source>
        <translation>The more frequent character %1 (%2) has a longer code than the rarer character %3 (%4): swapping them would make the code shorter; %5.</translation>
    </message>
    <message>
        <source>Kód je bezpredponový, ale nie najkratší: %1.</source>
        <translation>The code is prefix-free, but not the shortest: %1.</translation>
    </message>
    <message>
        <source>%1 má kód %2</source>
        <translation>%1 has the code %2</translation>
    </message>
    <message>
        <source>Kód je bezpredponový, ale podľa pravidiel tohto programu: %1.</source>
        <translation>The code is prefix-free, but by this program&apos;s rules: %1.</translation>
    </message>
    <message>
        <source>Znak č. %1 je nesprávny: %2 dávajú %3.</source>
        <translation>Character %1 is wrong: %2 give %3.</translation>
    </message>
    <message>
        <source>Text je neúplný: chýba znak č. %1, %3, ktorý dávajú %2.</source>
        <translation>The text is incomplete: character %1 is missing, %3, which %2 give.</translation>
    </message>
    <message>
        <source>Za znakom č. %1 text končí: %2 sú výplň posledného bajtu, nie znaky.</source>
        <translation>The text ends after character %1: %2 are the padding of the last byte, not characters.</translation>
    </message>
    <message>
        <source>Za znakom č. %1 text končí: %2 nedokončia žiadny kód, sú zvyšok, ktorý sa zahodí.</source>
        <translation>The text ends after character %1: %2 complete no code; they are a remainder, which is dropped.</translation>
    </message>
    <message>
        <source>Text je dlhší, ako bity dovolia: končí znakom č. %1.</source>
        <translation>The text is longer than the bits allow: it ends with character %1.</translation>
    </message>
    <message>
        <source>Bitový reťazec smie obsahovať len 0, 1 a medzery: znak č. %1 je iný.</source>
        <translation>The bit string may hold only 0, 1 and blanks: character %1 is something else.</translation>
    </message>
    <message>
        <source>Kód znaku č. %1, %2, je nesprávny: na bitoch %3 až %4 má byť %5, nie %6.</source>
        <translation>The code of character %1, %2, is wrong: bits %3 to %4 should be %5, not %6.</translation>
    </message>
    <message>
        <source>Bity sú neúplné: kód znaku č. %1, %2, je %3.</source>
        <translation>The bits are incomplete: the code of character %1, %2, is %3.</translation>
    </message>
    <message>
        <source>Za kódom posledného znaku nasledujú ešte bity %1.</source>
        <translation>After the code of the last character come the further bits %1.</translation>
    </message>
    <message>
        <source>Súbor má %1: hlavičku %2 (počet kódov 4 bajty, %3 po 2 bajtoch na znak a dĺžku, %4 kódov, počet bitov 4 bajty) a dáta %5, ktoré nesú %6 a %7 výplne.</source>
        <translation>The file holds %1: a header of %2 (the number of codes 4 bytes, %3 of 2 bytes each for the character and the length, %4 of the codes, the number of bits 4 bytes) and data of %5, which hold %6 and %7 of padding.</translation>
    </message>
    <message>
        <source>Odpoveď je veľkosť súboru v bajtoch, prípadne za ňou hlavička a dáta v bajtoch a výplň v bitoch, napríklad „31 27 4 5“.</source>
        <translation>The answer is the file size in bytes, optionally followed by the header and the data in bytes and the padding in bits, for instance “31 27 4 5”.</translation>
    </message>
    <message>
        <source>Veľkosť súboru nie je %1. %2</source>
        <translation>The file size is not %1. %2</translation>
    </message>
    <message>
        <source>Hlavička nemá %1. %2</source>
        <translation>The header does not hold %1. %2</translation>
    </message>
    <message>
        <source>Dáta nemajú %1. %2</source>
        <translation>The data do not hold %1. %2</translation>
    </message>
    <message>
        <source>Výplň nemá %1. %2</source>
        <translation>The padding is not %1. %2</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Učebnicový Huffmanov kód, ktorý vždy spojí dva najľahšie stromy, potrebuje %1, o %2 menej ako tento kód (%3).</source>
        <translation>The textbook Huffman code, which always merges the two lightest trees, needs %1, %2 fewer than this code (%3).</translation>
    </message>
    <message>
        <source>Učebnicový Huffmanov kód, ktorý vždy spojí dva najľahšie stromy, potrebuje %1, o %2 menej: v kroku %3 by spojil najmenšie váhy %4 a %5, kým pravidlá tohto programu spojili %6 a %7.</source>
        <translation>The textbook Huffman code, which always merges the two lightest trees, needs %1, %2 fewer: at step %3 it would merge the smallest weights %4 and %5, where this program&apos;s rules merged %6 and %7.</translation>
    </message>
    <message>
        <source>Tento kód potrebuje rovnako veľa bitov ako učebnicový Huffmanov kód.</source>
        <translation>This code needs as many bits as the textbook Huffman code.</translation>
    </message>
</context>
<context>
    <name>StatisticsNotes</name>
    <message>
        <source>Súbor .dat je väčší ako text, lebo jeho hlavička má %1: 8 bajtov dvoch počtov a pri každom kóde tabuľky 2 bajty (znak a dĺžka) a bajt na každý jeho bit. To je viac, ako kódy ušetria na dátach; text s týmto rozdelením znakov by sa oplatil od dĺžky %2.</source>
        <translation>The .dat file is larger than the text because its header takes %1: 8 bytes for the two counts and, for each code of the table, 2 bytes (the character and the length) and a byte for each of its bits. That is more than the codes save on the data; a text with these shares of characters would pay off from a length of %2.</translation>
    </message>
    <message>
        <source>Súbor .dat je väčší ako text, lebo jeho hlavička má %1: 8 bajtov dvoch počtov a pri každom kóde tabuľky 2 bajty (znak a dĺžka) a bajt na každý jeho bit. Kódy tu majú v priemere %2, nie menej ako 8 bitov bajtu textu, preto by sa neoplatil ani dlhší text s týmto rozdelením znakov.</source>
        <translation>The .dat file is larger than the text because its header takes %1: 8 bytes for the two counts and, for each code of the table, 2 bytes (the character and the length) and a byte for each of its bits. The codes here take %2 on average, no fewer than the 8 bits of a byte of the text, so not even a longer text with these shares of characters would pay off.</translation>
    </message>
    <message>
        <source>Text má jedinú hodnotu bajtu, preto je jeho entropia 0 bitov: nie je čo rozlišovať. Každý kód však má aspoň 1 bit, a tak je účinnosť (entropia delená priemernou dĺžkou kódu) 0 %.</source>
        <translation>The text has a single byte value, so its entropy is 0 bits: there is nothing to tell apart. Yet every code has at least 1 bit, so the efficiency (the entropy divided by the average code length) is 0 %.</translation>
    </message>
    <message numerus="yes">
        <source>Posledných %n bitov súboru nepatrí žiadnemu kódu: dekódovanie ich zahodí, preto sa nerátajú do priemernej dĺžky kódu ani do porovnania s učebnicovým kódom.</source>
        <translation>
            <numerusform>The last %n bit of the file belongs to no code: the decoding drops it, so it counts neither in the average code length nor in the comparison with the textbook code.</numerusform>
            <numerusform>The last %n bits of the file belong to no code: the decoding drops them, so they count neither in the average code length nor in the comparison with the textbook code.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Weights</name>
    <message>
        <source>očakáva sa aspoň jedna váha, napríklad „a 5, b 2“</source>
        <translation>at least one weight is expected, such as “a 5, b 2”</translation>
    </message>
    <message>
        <source>očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL alebo 0x00 až 0xFF, nie „%1“</source>
        <translation>a byte value is expected: one character, NUL, TAB, LF, CR, SP, DEL or 0x00 to 0xFF, not “%1”</translation>
    </message>
    <message numerus="yes">
        <source>očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL alebo 0x00 až 0xFF; znak &apos;%1&apos; má v UTF-8 %n bajtov (%2), každý treba zadať zvlášť</source>
        <translation>
            <numerusform>a byte value is expected: one character, NUL, TAB, LF, CR, SP, DEL or 0x00 to 0xFF; the character &apos;%1&apos; takes %n byte in UTF-8 (%2), each to be given on its own</numerusform>
            <numerusform>a byte value is expected: one character, NUL, TAB, LF, CR, SP, DEL or 0x00 to 0xFF; the character &apos;%1&apos; takes %n bytes in UTF-8 (%2), each to be given on its own</numerusform>
        </translation>
    </message>
    <message>
        <source>hodnota bajtu %1 je už zadaná; každá smie byť raz</source>
        <translation>the byte value %1 is given already; each may be given once</translation>
    </message>
    <message>
        <source>očakáva sa medzera a početnosť hodnoty bajtu %1 (kladné celé číslo)</source>
        <translation>a space and the frequency of the byte value %1 (a positive whole number) are expected</translation>
    </message>
    <message>
        <source>očakáva sa kladná početnosť, nie 0</source>
        <translation>a positive frequency is expected, not 0</translation>
    </message>
    <message>
        <source>početnosť je väčšia ako 2147483647</source>
        <translation>the frequency is greater than 2147483647</translation>
    </message>
    <message>
        <source>súčet početností presahuje 2147483647, najväčšiu váhu stromu</source>
        <translation>the sum of the frequencies exceeds 2147483647, the greatest weight of a tree</translation>
    </message>
    <message>
        <source>za početnosťou sa očakáva čiarka alebo nový riadok</source>
        <translation>a comma or a line break is expected after the frequency</translation>
    </message>
    <message>
        <source>Riadok %1, stĺpec %2: %3.</source>
        <translation>Line %1, column %2: %3.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message numerus="yes">
        <source>%n bitov</source>
        <translation>
            <numerusform>%n bit</numerusform>
            <numerusform>%n bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bajtov</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n znakov</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kódov</source>
        <translation>
            <numerusform>%n code</numerusform>
            <numerusform>%n codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n výskytov</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 bitu</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>%1 bitu na bajt</source>
        <translation>%1 bits per byte</translation>
    </message>
</context>
</TS>
