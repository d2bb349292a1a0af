<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>AviPlayer</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Fatale fout</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Error opening files</source>
        <translation>Fout bij het openen van bestanden</translation>
    </message>
</context>
<context>
    <name>CalibrationWriter</name>
    <message>
        <source>%1 dots per metre do not fit into a JPEG header</source>
        <translation>%1 punten per meter passen niet in een JPEG-header</translation>
    </message>
    <message>
        <source>this kind of picture cannot keep a calibration</source>
        <translation>dit soort afbeelding kan geen kalibratie bewaren</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>de prullenbakmap %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be written: %2</source>
        <translation>er kan niet in de prullenbakmap %1 worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Druk op Esc om het volledige scherm te verlaten</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>The stored video folder &quot;%1&quot; cannot be used; videos go to %2.</source>
        <translation>De opgeslagen videomap &quot;%1&quot; is niet bruikbaar; video&apos;s gaan naar %2.</translation>
    </message>
    <message>
        <source>The stored photo folder &quot;%1&quot; cannot be used; photos go to %2.</source>
        <translation>De opgeslagen fotomap &quot;%1&quot; is niet bruikbaar; foto&apos;s gaan naar %2.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Please check the actual dimension.</source>
        <translation>Controleer de werkelijke afmeting.</translation>
    </message>
    <message>
        <source>A size in pixels gives no magnification: choose mm, cm or inch under Set Units, then calibrate.</source>
        <translation>Een grootte in pixels geeft geen vergroting: kies mm, cm of inch onder ‘Eenheid instellen’ en kalibreer dan.</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Vergroting aanpassen</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Werkelijke afmeting:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Aangepaste vergroting:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Aangepaste vergr. als meetvergr. gebruiken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Vedrisco Pro</source>
        <translation>Vedrisco Pro</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Preview Size</source>
        <translation>Voorbeeldgrootte</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Dradenkruis</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Fotomap</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Videomap</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Over ons...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Please connect your Microscope to your computer!</source>
        <translation>Sluit uw microscoop aan op uw computer!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergroting: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergroting</translation>
    </message>
    <message>
        <source>The photo was not taken.</source>
        <translation>De foto is niet genomen.</translation>
    </message>
    <message>
        <source>The photo could not be saved in %1: %2</source>
        <translation>De foto kon niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>De video kon niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Voer voor het meten eerst
een kalibratie uit, of controleer
of de huidige weergavevergroting geschikt is
voor de foto&apos;s die u gaat nemen!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Geen eerdere vergroting gevonden,
voer eerst een kalibratie uit!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened.</source>
        <translation>De microscoop is gevonden maar kon niet worden geopend.</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened: %1</source>
        <translation>De microscoop is gevonden maar kon niet worden geopend: %1</translation>
    </message>
</context>
<context>
    <name>MeasureContext</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>MediaCheck</name>
    <message>
        <source>Its frame rate of %1 frames per second cannot be played.</source>
        <translation>Een beeldsnelheid van %1 beelden per seconde kan niet worden afgespeeld.</translation>
    </message>
    <message>
        <source>The file holds a still picture, not a video.</source>
        <translation>Het bestand bevat een stilstaand beeld, geen video.</translation>
    </message>
    <message>
        <source>The file holds no video.</source>
        <translation>Het bestand bevat geen video.</translation>
    </message>
    <message>
        <source>No picture came within %1 seconds.</source>
        <translation>Binnen %1 seconden kwam er geen beeld.</translation>
    </message>
    <message>
        <source>The file holds no picture that can be shown.</source>
        <translation>Het bestand bevat geen beeld dat kan worden getoond.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Dit is geen gewoon bestand.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Starttijd</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Interval (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Videoduur (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Totaal aantal:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Aantal genomen:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>De starttijd moet na de huidige systeemtijd liggen!</translation>
    </message>
    <message>
        <source>Starts in %1:%2:%3</source>
        <translation>Start over %1:%2:%3</translation>
    </message>
    <message>
        <source>The recording time must be at least one second!</source>
        <translation>De opnametijd moet minstens één seconde zijn!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Doorgetrokken lijn</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Streepjeslijn</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Stippellijn</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Streep-stiplijn</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Streep-stip-stiplijn</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Lijndikte</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>A magnification of %1 is more than a photo can hold; the highest is %2.</source>
        <translation>Een vergroting van %1 past niet in een foto; de hoogste is %2.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... en nog %n.</numerusform>
            <numerusform>... en nog %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>het bestaat niet</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Kan bestand %1 niet schrijven: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Afbeeldingen verwijderen</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Wilt u de geselecteerde foto&apos;s echt uit de lijst verwijderen?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move the %n listed file(s) to the trash?</source>
        <translation>
            <numerusform>Wilt u het %n vermelde bestand echt naar de prullenbak verplaatsen?</numerusform>
            <numerusform>Wilt u de %n vermelde bestanden echt naar de prullenbak verplaatsen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you really want to move %1 to the trash?</source>
        <translation>Wilt u %1 echt naar de prullenbak verplaatsen?</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2: %3.</source>
        <translation>Kan %1 niet opslaan als %2: %3.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Kan %1 niet kopiëren: %2</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Bestanden verwijderen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) cannot be moved to the trash:
%1
Delete them for good? They cannot be restored.</source>
        <translation>
            <numerusform>%n bestand kan niet naar de prullenbak worden verplaatst:
%1
Definitief verwijderen? Het kan niet worden teruggezet.</numerusform>
            <numerusform>%n bestanden kunnen niet naar de prullenbak worden verplaatst:
%1
Definitief verwijderen? Ze kunnen niet worden teruggezet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>Kan %1 niet verwijderen: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The list file %1 is damaged: %n entries could be read from it. The damaged file is kept as %2.</source>
        <translation>
            <numerusform>Het lijstbestand %1 is beschadigd: %n item kon eruit worden gelezen. Het beschadigde bestand is bewaard als %2.</numerusform>
            <numerusform>Het lijstbestand %1 is beschadigd: %n items konden eruit worden gelezen. Het beschadigde bestand is bewaard als %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 is damaged and cannot be kept as %2: %3. The list will not be saved over it.</source>
        <translation>Het lijstbestand %1 is beschadigd en kan niet worden bewaard als %2: %3. De lijst wordt er niet overheen opgeslagen.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Er is geen afbeelding om op te slaan.</translation>
    </message>
    <message>
        <source>The name does not end in the suffix of a picture format: use .jpg, .bmp, .png or .tif.</source>
        <translation>De naam eindigt niet op de extensie van een afbeeldingsformaat: gebruik .jpg, .bmp, .png of .tif.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 is geen afbeeldingsbestand.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1 kan niet als afbeelding worden gelezen.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2*%3 pixels.</source>
        <translation>%1 is te groot om te tonen: %2*%3 pixels.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Calibration not saved</source>
        <translation>Kalibratie niet opgeslagen</translation>
    </message>
    <message>
        <source>The calibration could not be saved in %1:
%2</source>
        <translation>De kalibratie kon niet worden opgeslagen in %1:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Gereedschap</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Bestand kopiëren</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tekenen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Voorbeeldgrootte aanpassen</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Vergroting: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Afbeeldingsvoorbeeld</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Vergroting instellen</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Vergroting herstellen</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Afbeeldingsvergroting instellen</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Opnamevergroting instellen</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Afbeeldingsvergroting herstellen</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Opnamevergroting herstellen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lijn</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pijl</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Uit de vrije hand</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Lijn onder willekeurige hoek</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Polylijn</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Cirkel via straal</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Cirkel via diameter</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Hoek via drie punten</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Eenheid instellen</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>pixel</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Lijneigenschappen</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Lijnkleur</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Teksteigenschappen</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Lettertype kiezen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>%1 is not a magnification; the picture keeps its own.</source>
        <translation>%1 is geen vergroting; de afbeelding houdt haar eigen vergroting.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Voer de juiste vergroting in, anders kloppen de meetwaarden niet!

 Vergroting instellen:(1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Afbeeldingsvergroting instellen</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Opnamevergroting instellen</translation>
    </message>
    <message>
        <source>Image not saved</source>
        <translation>Afbeelding niet opgeslagen</translation>
    </message>
    <message>
        <source>The image could not be saved as %1:
%2</source>
        <translation>De afbeelding kon niet worden opgeslagen als %1:
%2</translation>
    </message>
    <message>
        <source>%1 is the picture shown: save the annotated picture under another name.</source>
        <translation>%1 is de getoonde afbeelding: sla de geannoteerde afbeelding onder een andere naam op.</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>The recording %1 was stopped: its disk is nearly full.</source>
        <translation>De opname %1 is gestopt: de schijf is bijna vol.</translation>
    </message>
    <message>
        <source>The recording %1 was stopped: the file could not be written (%2).</source>
        <translation>De opname %1 is gestopt: het bestand kon niet worden geschreven (%2).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Vedrisco Pro</source>
        <translation>Vedrisco Pro</translation>
    </message>
    <message>
        <source>The Image has been modified.
Do you want to save the changes?</source>
        <translation>De afbeelding is gewijzigd.
Wilt u de wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Halvenor is already running.</source>
        <translation>Halvenor draait al.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>a recording is open already</source>
        <translation>er loopt al een opname</translation>
    </message>
    <message>
        <source>there is no picture to record</source>
        <translation>er is geen beeld om op te nemen</translation>
    </message>
    <message>
        <source>its disk is nearly full</source>
        <translation>de schijf is bijna vol</translation>
    </message>
</context>
</TS>
