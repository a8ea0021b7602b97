<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk_SK">
<context>
    <name>HandleException</name>
    <message>
        <source>Unknown exception</source>
        <translation>Unknown exception</translation>
    </message>
    <message>
        <source>Na tento príkaz nestačí pamäť počítača.</source>
        <translation>The computer does not have enough memory for this command.</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Huffmanovo kódovanie</source>
        <translation>Huffman Coding</translation>
    </message>
</context>
<context>
    <name>TBitStrip</name>
    <message>
        <source>zvyšok, zahodí sa</source>
        <translation>remainder, dropped</translation>
    </message>
    <message>
        <source>výplň, nedekóduje sa</source>
        <translation>padding, not decoded</translation>
    </message>
</context>
<context>
    <name>TBuildPlayer</name>
    <message>
        <source>Stavba po krokoch</source>
        <translation>Build step by step</translation>
    </message>
    <message>
        <source>Stavať strom z:</source>
        <translation>Build the tree from:</translation>
    </message>
    <message>
        <source>textu kódovania</source>
        <translation>the coded text</translation>
    </message>
    <message>
        <source>Početnosti textu, ktorý je zakódovaný v hlavnom okne.</source>
        <translation>The frequencies of the text encoded in the main window.</translation>
    </message>
    <message>
        <source>zadaných váh</source>
        <translation>typed weights</translation>
    </message>
    <message>
        <source>Váhy napísané do poľa „Váhy“ a zostavené tlačidlom „Zostaviť strom z váh“.</source>
        <translation>The weights typed into the box “Weights” and built with the button “Build tree from weights”.</translation>
    </message>
    <message>
        <source>Porovnať s učebnicovým Huffmanovým kódom</source>
        <translation>Compare with the textbook Huffman code</translation>
    </message>
    <message>
        <source>Vedľa ukáže učebnicový postup, ktorý vždy spojí dva najľahšie stromy, v tom istom kroku.</source>
        <translation>Shows beside it the textbook procedure, which always merges the two lightest trees, at the same step.</translation>
    </message>
    <message>
        <source>&amp;Váhy:</source>
        <translation>&amp;Weights:</translation>
    </message>
    <message>
        <source>a 5, b 2, c 1, d 1, r 2 (alebo jedna dvojica na riadok; znak, jeho meno ako SP alebo 0x41)</source>
        <translation>a 5, b 2, c 1, d 1, r 2 (or one pair a line; a character, its name such as SP, or 0x41)</translation>
    </message>
    <message>
        <source>Dvojice znak a početnosť oddelené čiarkou alebo novým riadkom. Znak napíšte priamo (a), menom (NUL, TAB, LF, CR, SP, DEL) alebo šestnástkovo (0x41); početnosť je kladné celé číslo.</source>
        <translation>Pairs of a character and its frequency, separated by commas or line breaks. Type the character itself (a), its name (NUL, TAB, LF, CR, SP, DEL) or its value in hexadecimal (0x41); the frequency is a positive whole number.</translation>
    </message>
    <message>
        <source>Zostaviť strom z váh</source>
        <translation>Build tree from weights</translation>
    </message>
    <message>
        <source>Hore zoznam početností (hlava zoznamu vľavo), pod ním les. Zvýraznené sú prvky a stromy, ktoré krok použil; nový koreň je orámovaný.</source>
        <translation>At the top the frequency list (its head on the left), below it the forest. The list elements and trees the step used are highlighted; the new root is ringed.</translation>
    </message>
    <message>
        <source>Učebnicový postup: v každom kroku sa spoja dva najľahšie stromy lesa.</source>
        <translation>Textbook procedure: each step merges the two lightest trees of the forest.</translation>
    </message>
    <message>
        <source>Štatistika</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Súčet váh:</source>
        <translation>Sum of weights:</translation>
    </message>
    <message>
        <source>Rôznych znakov:</source>
        <translation>Distinct characters:</translation>
    </message>
    <message>
        <source>Tento kód:</source>
        <translation>This code:</translation>
    </message>
    <message>
        <source>Učebnicový kód:</source>
        <translation>Textbook code:</translation>
    </message>
    <message>
        <source>Priemerná dĺžka kódu:</source>
        <translation>Average code length:</translation>
    </message>
    <message>
        <source>Entropia:</source>
        <translation>Entropy:</translation>
    </message>
    <message>
        <source>Účinnosť:</source>
        <translation>Efficiency:</translation>
    </message>
    <message>
        <source>Na začiatok</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Na začiatok (Home)</source>
        <translation>To the start (Home)</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>O krok späť (šípka doľava)</source>
        <translation>One step back (Left arrow)</translation>
    </message>
    <message>
        <source>Ďalej</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>O krok ďalej (šípka doprava)</source>
        <translation>One step on (Right arrow)</translation>
    </message>
    <message>
        <source>Na koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Na koniec, k hotovému stromu s kódmi (End)</source>
        <translation>To the end, the finished tree with its codes (End)</translation>
    </message>
    <message>
        <source>Prehrať</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Prehrať alebo pozastaviť (medzerník)</source>
        <translation>Play or pause (Space)</translation>
    </message>
    <message>
        <source>&amp;Rýchlosť:</source>
        <translation>&amp;Speed:</translation>
    </message>
    <message>
        <source>1 krok za 2 sekundy</source>
        <translation>1 step every 2 seconds</translation>
    </message>
    <message>
        <source>1 krok za sekundu</source>
        <translation>1 step a second</translation>
    </message>
    <message>
        <source>2 kroky za sekundu</source>
        <translation>2 steps a second</translation>
    </message>
    <message>
        <source>4 kroky za sekundu</source>
        <translation>4 steps a second</translation>
    </message>
    <message>
        <source>10 krokov za sekundu</source>
        <translation>10 steps a second</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Pravidlo: %1</source>
        <translation>Rule: %1</translation>
    </message>
    <message>
        <source>Strom je hotový: pod každým listom je jeho kód, cesta od koreňa (0 vľavo, 1 vpravo).</source>
        <translation>The tree is finished: under each leaf stands its code, the path from the root (0 left, 1 right).</translation>
    </message>
    <message>
        <source>Začiatok</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Na začiatku je každý znak samostatným stromom s jediným listom, v poradí zoznamu početností.</source>
        <translation>At the start every character is a tree of its own with a single leaf, in the order of the frequency list.</translation>
    </message>
    <message>
        <source>Nie je z čoho stavať: zakódujte text v hlavnom okne alebo zadajte váhy a stlačte „Zostaviť strom z váh“.</source>
        <translation>Nothing to build from: encode a text in the main window, or type weights and press “Build tree from weights”.</translation>
    </message>
    <message>
        <source>Tabuľka kódov otvoreného súboru sa líši od tej, ktorú tento program zostaví z početností dekódovaného textu; kroky ukazujú, ako by strom z týchto početností zostavil tento program.</source>
        <translation>The code table of the opened file differs from the one this program builds from the frequencies of the decoded text; the steps show how this program would build the tree from those frequencies.</translation>
    </message>
    <message>
        <source>Hlava zoznamu: %1 s početnosťou %2</source>
        <translation>Head of the list: %1 with frequency %2</translation>
    </message>
    <message>
        <source>Prvok zoznamu: %1 s početnosťou %2</source>
        <translation>List element: %1 with frequency %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Spolu: tento program %1, učebnicový Huffmanov kód %2.</source>
        <translation>Total: this program %1, the textbook Huffman code %2.</translation>
    </message>
    <message>
        <source>najprv spojiť stromy</source>
        <translation>merge the trees first</translation>
    </message>
    <message>
        <source>spojiť dva listy</source>
        <translation>pair two leaves</translation>
    </message>
    <message>
        <source>pripojiť list k najľahšiemu stromu</source>
        <translation>join a leaf to the lightest tree</translation>
    </message>
    <message>
        <source>zoznam je prázdny, spojiť dva najľahšie stromy</source>
        <translation>the list is empty: merge the two lightest trees</translation>
    </message>
    <message>
        <source>jediný znak dostane vlastný koreň</source>
        <translation>a single character gets a root of its own</translation>
    </message>
    <message>
        <source>spojiť dva najľahšie stromy</source>
        <translation>merge the two lightest trees</translation>
    </message>
    <message>
        <source>Postup</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>Tento program:</source>
        <translation>This program:</translation>
    </message>
    <message>
        <source>Cyklus, ktorým tento program stavia strom; zvýraznený je riadok práve ukázaného kroku.</source>
        <translation>The loop with which this program builds the tree; the lines of the step shown are highlighted.</translation>
    </message>
    <message>
        <source>kým zoznam početností nie je prázdny:</source>
        <translation>while the frequency list is not empty:</translation>
    </message>
    <message>
        <source>  ak je druhý najľahší strom lesa ľahší ako hlava zoznamu:</source>
        <translation>  if the second lightest tree of the forest is lighter than the head of the list:</translation>
    </message>
    <message>
        <source>    spoj dva najľahšie stromy</source>
        <translation>    merge the two lightest trees</translation>
    </message>
    <message>
        <source>  inak ak má zoznam aspoň dva prvky a les je prázdny alebo jeho najľahší strom je ťažší ako druhý prvok zoznamu:</source>
        <translation>  else if the list has two elements or more and the forest is empty or its lightest tree is heavier than the second element of the list:</translation>
    </message>
    <message>
        <source>    spoj dva prvé listy zoznamu do nového stromu</source>
        <translation>    join the first two leaves of the list into a new tree</translation>
    </message>
    <message>
        <source>  inak ak je les prázdny:</source>
        <translation>  else if the forest is empty:</translation>
    </message>
    <message>
        <source>    daj jedinému listu vlastný koreň</source>
        <translation>    give the only leaf a root of its own</translation>
    </message>
    <message>
        <source>  inak:</source>
        <translation>  else:</translation>
    </message>
    <message>
        <source>    pripoj hlavu zoznamu k najľahšiemu stromu</source>
        <translation>    join the head of the list to the lightest tree</translation>
    </message>
    <message>
        <source>kým sú v lese aspoň dva stromy:</source>
        <translation>while the forest holds two trees or more:</translation>
    </message>
    <message>
        <source>  spoj dva najľahšie stromy</source>
        <translation>  merge the two lightest trees</translation>
    </message>
    <message>
        <source>priraď kódy: hrana doľava 0, doprava 1</source>
        <translation>assign the codes: an edge to the left 0, to the right 1</translation>
    </message>
    <message>
        <source>Učebnicový postup:</source>
        <translation>Textbook procedure:</translation>
    </message>
    <message>
        <source>každý znak je strom s jediným listom</source>
        <translation>every character is a tree with a single leaf</translation>
    </message>
    <message>
        <source>  vyber dva najľahšie stromy (pri rovnakej váhe skoršie)</source>
        <translation>  take the two lightest trees (of equal weights, the earlier)</translation>
    </message>
    <message>
        <source>  spoj ich do nového stromu na koniec lesa</source>
        <translation>  merge them into a new tree at the end of the forest</translation>
    </message>
    <message>
        <source>Stavba Huffmanovho stromu po krokoch</source>
        <translation>The Huffman tree built step by step</translation>
    </message>
    <message>
        <source>Zadané váhy: %1</source>
        <translation>Typed weights: %1</translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Text v hlavnom okne: %1, %2</source>
        <translation>The text in the main window: %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n rôznych znakov</source>
        <translation>
            <numerusform>%n distinct character</numerusform>
            <numerusform>%n distinct characters</numerusform>
        </translation>
    </message>
    <message>
        <source>Zoznam početností a les</source>
        <translation>Frequency list and forest</translation>
    </message>
    <message>
        <source>Učebnicový les</source>
        <translation>Textbook forest</translation>
    </message>
    <message>
        <source>Postup stavby</source>
        <translation>Build procedure</translation>
    </message>
    <message>
        <source>Učebnicový postup</source>
        <translation>Textbook procedure</translation>
    </message>
    <message>
        <source>Krok stavby</source>
        <translation>Build step</translation>
    </message>
</context>
<context>
    <name>TComparisonPage</name>
    <message>
        <source>Porovnanie kódov</source>
        <translation>Code comparison</translation>
    </message>
    <message>
        <source>Rôzne spôsoby, ako z tých istých početností urobiť prefixový kód. Shannonov–Fanov kód zoradí znaky podľa početnosti (zostupne, rovnaké podľa hodnoty bajtu) a delí ich tam, kde sa súčty oboch častí líšia najmenej, pri zhode skôr; prvá časť dostane 0. Kanonické kódy sa priraďujú podľa dĺžky a potom podľa hodnoty bajtu (ako v DEFLATE), takže súbor by mohol uložiť len dĺžky kódov. Kliknite na riadok: jeho strom sa zobrazí vedľa stromu tohto programu.</source>
        <translation>Different ways of making a prefix code from the same frequencies. The Shannon–Fano code sorts the characters by frequency (descending, equal ones by byte value) and splits them where the sums of the two parts differ least, the earlier split on a tie; the first part gets 0. Canonical codes are assigned by length and then by byte value (as in DEFLATE), so a file could store the code lengths alone. Click a row: its tree is shown beside this program&apos;s tree.</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Bitov spolu</source>
        <translation>Total bits</translation>
    </message>
    <message>
        <source>Priemerná dĺžka</source>
        <translation>Average length</translation>
    </message>
    <message>
        <source>Najdlhší kód</source>
        <translation>Longest code</translation>
    </message>
    <message>
        <source>Kraftov súčet</source>
        <translation>Kraft sum</translation>
    </message>
    <message>
        <source>Najkratší</source>
        <translation>Shortest</translation>
    </message>
    <message>
        <source>Hlavička .dat (len dĺžky)</source>
        <translation>.dat header (lengths only)</translation>
    </message>
    <message>
        <source>Prečo</source>
        <translation>Why</translation>
    </message>
    <message>
        <source>Najdlhší kód obmedzeného kódu (L):</source>
        <translation>Longest code of the length-limited code (L):</translation>
    </message>
    <message>
        <source>Kód tohto programu</source>
        <translation>This program&apos;s code</translation>
    </message>
    <message>
        <source>Kódy sa porovnávajú na početnostiach textu: zakódujte text alebo otvorte súbor .dat.</source>
        <translation>The codes are compared on the frequencies of a text: encode a text or open a .dat file.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1 (len dĺžky: %2)</source>
        <translation>%1 (lengths only: %2)</translation>
    </message>
    <message>
        <source>%1 (nie je kanonický)</source>
        <translation>%1 (not canonical)</translation>
    </message>
    <message>
        <source>Znak</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Početnosť</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>%1 spolu, %2 nad najkratší kód</source>
        <translation>%1 in all, %2 above the shortest code</translation>
    </message>
    <message>
        <source>Spôsoby kódovania</source>
        <translation>Code constructions</translation>
    </message>
    <message>
        <source>Kódy znakov</source>
        <translation>Codes of the characters</translation>
    </message>
    <message>
        <source>Strom tohto programu</source>
        <translation>This program&apos;s tree</translation>
    </message>
    <message>
        <source>Strom vybraného kódu</source>
        <translation>Tree of the chosen code</translation>
    </message>
</context>
<context>
    <name>TDatView</name>
    <message>
        <source>Súbor .dat</source>
        <translation>.dat file</translation>
    </message>
    <message>
        <source>Bajty súboru, ktorý zapíše „Ulož zakódovaný text“: vľavo pozícia, v strede bajty šestnástkovo, vpravo ich znaky. Farba udáva pole súboru.</source>
        <translation>The bytes of the file “Save encoded text” writes: on the left the offset, in the middle the bytes in hexadecimal, on the right their characters. The colour gives the field of the file.</translation>
    </message>
    <message>
        <source>Súbor .dat vzniká z bitového reťazca: zakódujte text alebo otvorte súbor .dat.</source>
        <translation>A .dat file is made from a bit string: encode a text or open a .dat file.</translation>
    </message>
    <message>
        <source>Ukážte myšou na bajt alebo naň kliknite: vysvetlí sa jeho pole.</source>
        <translation>Point at a byte or click it to have its field explained.</translation>
    </message>
    <message>
        <source>poškodené</source>
        <translation>damaged</translation>
    </message>
    <message>
        <source>Tento súbor sa nedá zapísať: %1</source>
        <translation>This file cannot be written: %1</translation>
    </message>
    <message>
        <source>Pozícia %1, bajt %2 – %3: </source>
        <translation>Offset %1, byte %2 – %3: </translation>
    </message>
    <message>
        <source>Bajt dát č. %1 nesie bity %2 až %3 bitového reťazca: %4, za nimi výplň %5.</source>
        <translation>Data byte %1 holds bits %2 to %3 of the bit string: %4, followed by the padding %5.</translation>
    </message>
    <message>
        <source>Bajt dát č. %1 nesie bity %2 až %3 bitového reťazca: %4.</source>
        <translation>Data byte %1 holds bits %2 to %3 of the bit string: %4.</translation>
    </message>
    <message>
        <source>Bajt dát č. %1 nesie bit %2 bitového reťazca: %3, za ním výplň %4.</source>
        <translation>Data byte %1 holds bit %2 of the bit string: %3, followed by the padding %4.</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <comment>a byte of two fields</comment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Bajty otvoreného súboru „%1“, ako ležia na disku: vľavo pozícia, v strede bajty šestnástkovo, vpravo ich znaky. Farba udáva pole súboru.</source>
        <translation>The bytes of the opened file “%1” as they are on the disk: on the left the offset, in the middle the bytes in hexadecimal, on the right their characters. The colour gives the field of the file.</translation>
    </message>
    <message>
        <source>Bajty súboru</source>
        <translation>Bytes of the file</translation>
    </message>
    <message>
        <source>Strom zo súboru</source>
        <translation>Tree from the file</translation>
    </message>
</context>
<context>
    <name>TDecodePlayer</name>
    <message>
        <source>Dekódovanie po krokoch</source>
        <translation>Decode step by step</translation>
    </message>
    <message>
        <source>Každý bit vedie od koreňa po jednej hrane; zvýraznená je cesta prečítaná od posledného kódu. Kliknutím na bit skočíte na miesto, kde je prečítaný.</source>
        <translation>Each bit leads one edge on from the root; the path read since the last code is highlighted. Click a bit to jump to where it is read.</translation>
    </message>
    <message>
        <source>Bitový reťazec; kurzor stojí za posledným prečítaným bitom.</source>
        <translation>The bit string; the cursor stands after the last bit read.</translation>
    </message>
    <message>
        <source>Dekódovaný text:</source>
        <translation>Decoded text:</translation>
    </message>
    <message>
        <source>Bajty, ktoré nie sú platným znakom UTF-8, sú uvedené menom v hranatých zátvorkách, napríklad [0xC3].</source>
        <translation>Bytes that form no valid UTF-8 character are shown by name in square brackets, such as [0xC3].</translation>
    </message>
    <message>
        <source>Na začiatok</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Na začiatok (Home)</source>
        <translation>To the start (Home)</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>O krok späť (šípka doľava)</source>
        <translation>One step back (Left arrow)</translation>
    </message>
    <message>
        <source>Ďalej</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>O krok ďalej (šípka doprava)</source>
        <translation>One step on (Right arrow)</translation>
    </message>
    <message>
        <source>Na koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Na koniec bitového reťazca (End)</source>
        <translation>To the end of the bit string (End)</translation>
    </message>
    <message>
        <source>Prehrať</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Prehrať alebo pozastaviť (medzerník)</source>
        <translation>Play or pause (Space)</translation>
    </message>
    <message>
        <source>Krok:</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>jeden bit</source>
        <translation>one bit</translation>
    </message>
    <message>
        <source>jeden kód</source>
        <translation>one code</translation>
    </message>
    <message>
        <source>&amp;Rýchlosť:</source>
        <translation>&amp;Speed:</translation>
    </message>
    <message>
        <source>1 krok za 2 sekundy</source>
        <translation>1 step every 2 seconds</translation>
    </message>
    <message>
        <source>1 krok za sekundu</source>
        <translation>1 step a second</translation>
    </message>
    <message>
        <source>2 kroky za sekundu</source>
        <translation>2 steps a second</translation>
    </message>
    <message>
        <source>4 kroky za sekundu</source>
        <translation>4 steps a second</translation>
    </message>
    <message>
        <source>10 krokov za sekundu</source>
        <translation>10 steps a second</translation>
    </message>
    <message>
        <source>Nie je čo dekódovať: zakódujte text alebo otvorte súbor .dat.</source>
        <translation>Nothing to decode: encode a text or open a .dat file.</translation>
    </message>
    <message>
        <source>Bit %1 z %2, %3</source>
        <translation>Bit %1 of %2, %3</translation>
    </message>
    <message>
        <source>Bitový reťazec: %1, na papieri jeho prvých %2 kódov</source>
        <translation>Bit string: %1, on paper its first %2 codes</translation>
    </message>
    <message>
        <source>Bitový reťazec: %1</source>
        <translation>Bit string: %1</translation>
    </message>
    <message>
        <source>Strom dekódovania</source>
        <translation>Decoding tree</translation>
    </message>
    <message>
        <source>Dekódovaný text</source>
        <translation>Decoded text</translation>
    </message>
</context>
<context>
    <name>TEncodePlayer</name>
    <message>
        <source>Kódovanie po krokoch</source>
        <translation>Encode step by step</translation>
    </message>
    <message>
        <source>Každý krok zakóduje jeden znak textu: zvýraznená je cesta od koreňa k jeho listu a jej hrany sú jeho kód.</source>
        <translation>Each step encodes one character of the text: the path from the root to its leaf is highlighted, and its edges are its code.</translation>
    </message>
    <message>
        <source>Bitový reťazec:</source>
        <translation>Bit string:</translation>
    </message>
    <message>
        <source>Na začiatok</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Na začiatok (Home)</source>
        <translation>To the start (Home)</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>O krok späť (šípka doľava)</source>
        <translation>One step back (Left arrow)</translation>
    </message>
    <message>
        <source>Ďalej</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>O krok ďalej (šípka doprava)</source>
        <translation>One step on (Right arrow)</translation>
    </message>
    <message>
        <source>Na koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Na koniec textu (End)</source>
        <translation>To the end of the text (End)</translation>
    </message>
    <message>
        <source>Prehrať</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Prehrať alebo pozastaviť (medzerník)</source>
        <translation>Play or pause (Space)</translation>
    </message>
    <message>
        <source>&amp;Rýchlosť:</source>
        <translation>&amp;Speed:</translation>
    </message>
    <message>
        <source>1 krok za 2 sekundy</source>
        <translation>1 step every 2 seconds</translation>
    </message>
    <message>
        <source>1 krok za sekundu</source>
        <translation>1 step a second</translation>
    </message>
    <message>
        <source>2 kroky za sekundu</source>
        <translation>2 steps a second</translation>
    </message>
    <message>
        <source>4 kroky za sekundu</source>
        <translation>4 steps a second</translation>
    </message>
    <message>
        <source>10 krokov za sekundu</source>
        <translation>10 steps a second</translation>
    </message>
    <message>
        <source>Nie je čo kódovať: zakódujte text alebo otvorte súbor .dat.</source>
        <translation>Nothing to encode: encode a text or open a .dat file.</translation>
    </message>
    <message>
        <source>Znak %1 z %2, %3</source>
        <translation>Character %1 of %2, %3</translation>
    </message>
    <message>
        <source>Strom kódovania</source>
        <translation>Encoding tree</translation>
    </message>
    <message>
        <source>Zakódované bity</source>
        <translation>Encoded bits</translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Priečinok</source>
        <translation>Folder</translation>
    </message>
</context>
<context>
    <name>THandout</name>
    <message>
        <source>Strana %1 z %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Uložiť ako PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>Tabuľka kódov</source>
        <translation>Code table</translation>
    </message>
    <message>
        <source>Znak</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Početnosť</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tlačiť…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Uložiť ako PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Dokumenty PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Huffmanovo kódovanie</source>
        <translation>Huffman Coding</translation>
    </message>
    <message>
        <source>Text na zakódovanie:</source>
        <translation>Text to encode:</translation>
    </message>
    <message>
        <source>Veľkosť: 0 bajtov</source>
        <translation>Size in bytes: 0</translation>
    </message>
    <message>
        <source>Zakódovaný text:</source>
        <translation>Encoded text:</translation>
    </message>
    <message>
        <source>Huffmanove kódy:</source>
        <translation>Huffman codes:</translation>
    </message>
    <message>
        <source>Huffmanov strom týchto kódov otvoríte pravým tlačidlom myši, položkou Zobraziť Huffmanov strom, alebo klávesmi Ctrl+T.</source>
        <translation>Right-click and choose Show Huffman tree, or press Ctrl+T, to open the Huffman tree of these codes.</translation>
    </message>
    <message>
        <source>Otvor</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ulož</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zakóduj text</source>
        <translation>Encode text</translation>
    </message>
    <message>
        <source>Ulož zakódovaný text</source>
        <translation>Save encoded text</translation>
    </message>
    <message>
        <source>Otvor a dekóduj text</source>
        <translation>Open and decode</translation>
    </message>
    <message>
        <source>Vypisovať časovú zložitosť</source>
        <translation>Show the timings</translation>
    </message>
    <message>
        <source>Vymaž textové polia</source>
        <translation>Clear the boxes</translation>
    </message>
    <message>
        <source>Zobraziť Huffmanov strom</source>
        <translation>Show Huffman tree</translation>
    </message>
    <message>
        <source>Ukončiť</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Velkosť: %1 bajtov</source>
        <translation>Size in bytes: %1</translation>
    </message>
    <message>
        <source>Huffmanovho kódovanie OK. Trvanie:  %1</source>
        <translation>Huffman coding OK. Time:  %1</translation>
    </message>
    <message>
        <source>Výpis OK. Trvanie:  %1</source>
        <translation>Display OK. Time:  %1</translation>
    </message>
    <message>
        <source>Všetky súbory (*.txt)</source>
        <translation>All files (*.txt)</translation>
    </message>
    <message>
        <source>Binárne súbory (*.dat)</source>
        <translation>Binary files (*.dat)</translation>
    </message>
    <message>
        <source>Otvoriť textový súbor</source>
        <translation>Open text file</translation>
    </message>
    <message>
        <source>Uložiť textový súbor</source>
        <translation>Save text file</translation>
    </message>
    <message>
        <source>Uložiť súbor so zakódovaným textom</source>
        <translation>Save file of encoded text</translation>
    </message>
    <message>
        <source>Otvoriť súbor so zakódovaným textom</source>
        <translation>Open file of encoded text</translation>
    </message>
    <message>
        <source>Súbor, ktorý chcete otvoriť neexistuje!</source>
        <translation>The file you want to open does not exist!</translation>
    </message>
    <message>
        <source>Súbor so zadaným názvom už existuje. Prajete si ho nahradiť?</source>
        <translation>A file of this name already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Súbor &quot;%1&quot; je na zobrazenie v okne priveľký: jeho bitový reťazec má %2 bitov, okno ukáže najviac %3 bitov. Príkazový riadok (huffkod-cli) ho spracuje.</source>
        <translation>The file &quot;%1&quot; is too large to show in the window: its bit string has %2 bits, and the window shows at most %3 bits. The command line (huffkod-cli) can handle it.</translation>
    </message>
</context>
<context>
    <name>TPracticePage</name>
    <message>
        <source>Precvičovanie</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Zadanie &amp;č.</source>
        <translation>Exercise &amp;no.</translation>
    </message>
    <message>
        <source>Rovnaké číslo dá rovnaké zadanie na každom počítači aj v huffkod-cli.</source>
        <translation>The same number gives the same exercise on every computer and in huffkod-cli.</translation>
    </message>
    <message>
        <source>Ú&amp;loha:</source>
        <translation>Tas&amp;k:</translation>
    </message>
    <message>
        <source>&amp;Pravidlá:</source>
        <translation>&amp;Rules:</translation>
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
        <source>&amp;Znakov:</source>
        <translation>&amp;Characters:</translation>
    </message>
    <message>
        <source>&amp;Rovnakých váh:</source>
        <translation>&amp;Equal weights:</translation>
    </message>
    <message>
        <source>Koľko znakov má rovnakú váhu ako iný znak: pri rovnakých váhach treba voliť.</source>
        <translation>How many characters have the same weight as another one: equal weights call for a choice.</translation>
    </message>
    <message>
        <source>z te&amp;xtu niekoľkých slov</source>
        <translation>from a te&amp;xt of a few words</translation>
    </message>
    <message>
        <source>Ďalšie zad&amp;anie</source>
        <translation>Ne&amp;xt exercise</translation>
    </message>
    <message>
        <source>Kliknite na dva prvky, ktoré sa majú spojiť.</source>
        <translation>Click the two elements to merge.</translation>
    </message>
    <message>
        <source>Prv&amp;ky na spojenie:</source>
        <translation>E&amp;lements to merge:</translation>
    </message>
    <message>
        <source>Vyberte dva prvky (medzerníkom alebo kliknutím) a stlačte „Spojiť“.</source>
        <translation>Choose two elements (with Space or a click) and press “Merge”.</translation>
    </message>
    <message>
        <source>&amp;Súčet:</source>
        <translation>&amp;Sum:</translation>
    </message>
    <message>
        <source>Váha nového stromu; keď ostane prázdne, súčet sa nekontroluje.</source>
        <translation>The weight of the new tree; left empty, the sum is not checked.</translation>
    </message>
    <message>
        <source>Sp&amp;ojiť</source>
        <translation>&amp;Merge</translation>
    </message>
    <message>
        <source>Ukázať &amp;krok</source>
        <translation>Show the ste&amp;p</translation>
    </message>
    <message>
        <source>Urobí správny krok a vysvetlí ho.</source>
        <translation>Makes the right step and explains it.</translation>
    </message>
    <message>
        <source>&amp;Odpoveď:</source>
        <translation>&amp;Answer:</translation>
    </message>
    <message>
        <source>Ctrl+Enter odpoveď skontroluje.</source>
        <translation>Ctrl+Enter checks the answer.</translation>
    </message>
    <message>
        <source>Skon&amp;trolovať</source>
        <translation>C&amp;heck</translation>
    </message>
    <message>
        <source>&amp;Vzorové riešenie</source>
        <translation>&amp;Model answer</translation>
    </message>
    <message>
        <source>Správne na prvý pokus: 0 z 0</source>
        <translation>Right at the first try: 0 of 0</translation>
    </message>
    <message>
        <source>Správne na prvý pokus: %1 z %2</source>
        <translation>Right at the first try: %1 of %2</translation>
    </message>
    <message>
        <source>Správne</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Nesprávne</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Vzorové riešenie</source>
        <translation>Model answer</translation>
    </message>
    <message>
        <source>Správny krok</source>
        <translation>The right step</translation>
    </message>
    <message>
        <source>Vyberte práve dva prvky: kliknutím na obrázok alebo v zozname vedľa neho.</source>
        <translation>Choose exactly two elements: click them in the picture or pick them in the list beside it.</translation>
    </message>
    <message>
        <source>Strom kódov zadania: kód znaku je cesta od koreňa k jeho listu.</source>
        <translation>The exercise&apos;s code tree: a symbol&apos;s code is the path from the root to its leaf.</translation>
    </message>
    <message>
        <source>Ukáže správnu odpoveď; stavbu prehrá na stránke „Stavba po krokoch“, dekódovanie na stránke „Dekódovanie po krokoch“.</source>
        <translation>Shows the right answer; a build is played on the page “Build step by step”, a decoding on the page “Decode step by step”.</translation>
    </message>
    <message>
        <source>Pracovný list: %1</source>
        <translation>Worksheet: %1</translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Riešenie</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>Strom cvičenia</source>
        <translation>Exercise tree</translation>
    </message>
    <message>
        <source>Prvky na spojenie</source>
        <translation>Elements to merge</translation>
    </message>
    <message>
        <source>Strom riešenia</source>
        <translation>Answer tree</translation>
    </message>
</context>
<context>
    <name>TStatisticsPanel</name>
    <message>
        <source>Štatistika</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Bajtov textu:</source>
        <translation>Text bytes:</translation>
    </message>
    <message>
        <source>Rôznych hodnôt bajtov:</source>
        <translation>Distinct byte values:</translation>
    </message>
    <message>
        <source>Zakódovaný text:</source>
        <translation>Encoded text:</translation>
    </message>
    <message>
        <source>Súbor .dat:</source>
        <translation>.dat file:</translation>
    </message>
    <message>
        <source>Entropia:</source>
        <translation>Entropy:</translation>
    </message>
    <message>
        <source>Priemerná dĺžka kódu:</source>
        <translation>Average code length:</translation>
    </message>
    <message>
        <source>Účinnosť:</source>
        <translation>Efficiency:</translation>
    </message>
    <message>
        <source>Kód s pevnou dĺžkou:</source>
        <translation>Fixed-length code:</translation>
    </message>
    <message>
        <source>Text (8 bitov na bajt):</source>
        <translation>Text (8 bits per byte):</translation>
    </message>
    <message>
        <source>Učebnicový Huffmanov kód:</source>
        <translation>Textbook Huffman code:</translation>
    </message>
    <message>
        <source>%1: hlavička %2, dáta %3</source>
        <translation>%1: header %2, data %3</translation>
    </message>
    <message>
        <source>%1 (spolu %2)</source>
        <translation>%1 (total %2)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 na bajt, spolu %2</source>
        <translation>%1 per byte, total %2</translation>
    </message>
    <message>
        <source>%1 (tento kód: %2)</source>
        <translation>%1 (this code: %2)</translation>
    </message>
    <message>
        <source>Kraftov súčet:</source>
        <translation>Kraft sum:</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TStepTimeline</name>
    <message>
        <source>Na začiatok</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Späť</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Ďalej</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Na koniec</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Prehrať</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pozastaviť</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>TSymbolTableModel</name>
    <message>
        <source>Bajt</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Znak</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>Početnosť</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Podiel</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Kód</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Dĺžka kódu</source>
        <translation>Code length</translation>
    </message>
    <message>
        <source>Učebnicová dĺžka</source>
        <translation>Textbook length</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>TTreeForm</name>
    <message>
        <source>Huffmanov strom</source>
        <translation>Huffman tree</translation>
    </message>
    <message>
        <source>Strom</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>&amp;Hľadať znak:</source>
        <translation>&amp;Find character:</translation>
    </message>
    <message>
        <source>a, SP, 0x41</source>
        <translation>a, SP, 0x41</translation>
    </message>
    <message>
        <source>Znak napíšte priamo (a), menom (NUL, TAB, LF, CR, SP, DEL) alebo šestnástkovo (0x41).</source>
        <translation>Type the character itself (a), its name (NUL, TAB, LF, CR, SP, DEL) or its value in hexadecimal (0x41).</translation>
    </message>
    <message>
        <source>Uložiť obrázok…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Uloží strom ako obrázok SVG alebo PNG, podľa prípony názvu.</source>
        <translation>Saves the tree as an SVG or PNG picture, as the extension of the file name says.</translation>
    </message>
    <message>
        <source>Kopírovať obrázok</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Strom je prázdny: zakódujte text alebo otvorte súbor .dat.</source>
        <translation>The tree is empty: encode a text or open a .dat file.</translation>
    </message>
    <message>
        <source>Kliknite na list stromu alebo na riadok kódu v hlavnom okne.</source>
        <translation>Click a leaf of the tree or a line of the codes in the main window.</translation>
    </message>
    <message>
        <source>Tieto kódy sa do stromu nedajú umiestniť:</source>
        <translation>These codes cannot be placed in the tree:</translation>
    </message>
    <message>
        <source>Kopírovať tabuľku</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Skopíruje tabuľku znakov ako text so stĺpcami oddelenými tabulátorom.</source>
        <translation>Copies the table of characters as text, its columns separated by tabs.</translation>
    </message>
    <message>
        <source>Uložiť obrázok stromu</source>
        <translation>Save picture of the tree</translation>
    </message>
    <message>
        <source>Neznámy zápis: napíšte znak, jeho meno (NUL, TAB, LF, CR, SP, DEL) alebo 0x41.</source>
        <translation>Unknown notation: type a character, its name (NUL, TAB, LF, CR, SP, DEL) or 0x41.</translation>
    </message>
    <message>
        <source>Strom je prázdny.</source>
        <translation>The tree is empty.</translation>
    </message>
    <message>
        <source>Nájdené: %1.</source>
        <translation>Found: %1.</translation>
    </message>
    <message>
        <source>V strome nie je: %1.</source>
        <translation>Not in the tree: %1.</translation>
    </message>
    <message>
        <source>Koreň: váha %1, súčet početností listov pod ním.</source>
        <translation>Root: weight %1, the sum of the frequencies of the leaves below it.</translation>
    </message>
    <message>
        <source>Vnútorný uzol, cesta %1: váha %2, súčet početností listov pod ním.</source>
        <translation>Inner node, path %1: weight %2, the sum of the frequencies of the leaves below it.</translation>
    </message>
    <message>
        <source>Znak %1 (bajt %2, %3): %4, %5 textu; kód %6, %7.</source>
        <translation>Character %1 (byte %2, %3): %4, %5 of the text; code %6, %7.</translation>
    </message>
    <message>
        <source>Bajt %1 nie je súčasťou žiadneho znaku UTF-8 textu.</source>
        <translation>Byte %1 is part of no UTF-8 character of the text.</translation>
    </message>
    <message>
        <source>Bajt %1 je súčasťou znakov textu:</source>
        <translation>Byte %1 is part of these characters of the text:</translation>
    </message>
    <message>
        <source>V strome nie je: %1</source>
        <translation>Not in the tree: %1</translation>
    </message>
    <message>
        <source>Text v hlavnom okne: %1</source>
        <translation>The text in the main window: %1</translation>
    </message>
    <message>
        <source>Súbor: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Tabuľka znakov</source>
        <translation>Symbol table</translation>
    </message>
    <message>
        <source>Obrázky SVG (*.svg)</source>
        <translation>SVG pictures (*.svg)</translation>
    </message>
    <message>
        <source>Obrázky PNG (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Dokumenty LaTeX s TikZ (*.tex)</source>
        <translation>LaTeX documents with TikZ (*.tex)</translation>
    </message>
    <message>
        <source>Vymazať hľadaný znak</source>
        <translation>Clear the searched character</translation>
    </message>
</context>
<context>
    <name>TZoomButtons</name>
    <message>
        <source>Priblížiť</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Priblížiť (Ctrl++ alebo koliesko myši)</source>
        <translation>Zoom in (Ctrl++ or the mouse wheel)</translation>
    </message>
    <message>
        <source>Oddialiť</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Oddialiť (Ctrl+- alebo koliesko myši)</source>
        <translation>Zoom out (Ctrl+- or the mouse wheel)</translation>
    </message>
    <message>
        <source>Prispôsobiť oknu</source>
        <translation>Fit to window</translation>
    </message>
</context>
</TS>
