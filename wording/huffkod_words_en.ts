<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk_SK">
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
