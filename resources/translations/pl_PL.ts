<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>AviPlayer</name>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Błąd krytyczny</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Error opening files</source>
        <translation>Błąd otwierania plików</translation>
    </message>
</context>
<context>
    <name>CalibrationWriter</name>
    <message>
        <source>%1 dots per metre do not fit into a JPEG header</source>
        <translation>%1 punktów na metr nie mieści się w nagłówku JPEG</translation>
    </message>
    <message>
        <source>this kind of picture cannot keep a calibration</source>
        <translation>obraz tego rodzaju nie może przechować kalibracji</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>nie można utworzyć folderu kosza %1</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be written: %2</source>
        <translation>nie można zapisywać w folderze kosza %1: %2</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Naciśnij Esc, aby wyjść z trybu pełnoekranowego</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>The stored video folder &quot;%1&quot; cannot be used; videos go to %2.</source>
        <translation>Zapisanego folderu wideo „%1” nie można użyć; filmy trafiają do %2.</translation>
    </message>
    <message>
        <source>The stored photo folder &quot;%1&quot; cannot be used; photos go to %2.</source>
        <translation>Zapisanego folderu zdjęć „%1” nie można użyć; zdjęcia trafiają do %2.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Please check the actual dimension.</source>
        <translation>Sprawdź rzeczywisty wymiar.</translation>
    </message>
    <message>
        <source>A size in pixels gives no magnification: choose mm, cm or inch under Set Units, then calibrate.</source>
        <translation>Rozmiar w pikselach nie daje powiększenia: wybierz mm, cm lub inch w „Ustaw jednostki”, a następnie skalibruj.</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Dostosuj powiększenie</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Rzeczywisty wymiar:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Dostosowane powiększenie:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Użyj dost. powięk. jako powięk. pomiaru</translation>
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
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Preview Size</source>
        <translation>Rozmiar podglądu</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/godzina</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Krzyż celowniczy</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwytywanie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Folder zdjęć</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Folder filmów</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>O nas...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Tryb pełnoekranowy</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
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
        <translation>Instrukcja</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Please connect your Microscope to your computer!</source>
        <translation>Podłącz mikroskop do komputera!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Powiększenie: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>The photo was not taken.</source>
        <translation>Zdjęcie nie zostało zrobione.</translation>
    </message>
    <message>
        <source>The photo could not be saved in %1: %2</source>
        <translation>Nie udało się zapisać zdjęcia w %1: %2</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>Nie udało się zapisać filmu w %1: %2</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Aby wykonywać pomiary, najpierw
przeprowadź kalibrację lub upewnij się,
że bieżące powiększenie na ekranie
odpowiada robionym zdjęciom!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Nie znaleziono wcześniejszego powiększenia,
najpierw przeprowadź kalibrację!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened.</source>
        <translation>Mikroskop został znaleziony, ale nie można go otworzyć.</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened: %1</source>
        <translation>Mikroskop został znaleziony, ale nie można go otworzyć: %1</translation>
    </message>
</context>
<context>
    <name>MeasureContext</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>MediaCheck</name>
    <message>
        <source>Its frame rate of %1 frames per second cannot be played.</source>
        <translation>Nie można odtworzyć szybkości %1 klatek na sekundę.</translation>
    </message>
    <message>
        <source>The file holds a still picture, not a video.</source>
        <translation>Plik zawiera nieruchomy obraz, a nie wideo.</translation>
    </message>
    <message>
        <source>The file holds no video.</source>
        <translation>Plik nie zawiera wideo.</translation>
    </message>
    <message>
        <source>No picture came within %1 seconds.</source>
        <translation>W ciągu %1 sekund nie pojawił się żaden obraz.</translation>
    </message>
    <message>
        <source>The file holds no picture that can be shown.</source>
        <translation>Plik nie zawiera obrazu, który można wyświetlić.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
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
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Czas rozpoczęcia</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Odstęp (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Czas filmu (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Łączna liczba:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Wykonano:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>Czas rozpoczęcia musi być późniejszy niż bieżący czas systemowy!</translation>
    </message>
    <message>
        <source>Starts in %1:%2:%3</source>
        <translation>Start za %1:%2:%3</translation>
    </message>
    <message>
        <source>The recording time must be at least one second!</source>
        <translation>Czas nagrywania musi wynosić co najmniej jedną sekundę!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linia kreskowa</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linia kropkowa</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Linia kreska-kropka</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Linia kreska-kropka-kropka</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Grubość linii</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>A magnification of %1 is more than a photo can hold; the highest is %2.</source>
        <translation>Powiększenie %1 jest większe, niż zdjęcie może przechować; największe to %2.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... i jeszcze %n.</numerusform>
            <numerusform>... i jeszcze %n.</numerusform>
            <numerusform>... i jeszcze %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Nie można zapisać pliku %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Usuń obrazy z listy</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Czy na pewno usunąć zaznaczone zdjęcia z listy?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move the %n listed file(s) to the trash?</source>
        <translation>
            <numerusform>Czy na pewno przenieść %n plik z listy do kosza?</numerusform>
            <numerusform>Czy na pewno przenieść %n pliki z listy do kosza?</numerusform>
            <numerusform>Czy na pewno przenieść %n plików z listy do kosza?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you really want to move %1 to the trash?</source>
        <translation>Czy na pewno przenieść %1 do kosza?</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2: %3.</source>
        <translation>Nie można zapisać %1 jako %2: %3.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Nie można skopiować %1: %2</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Usuwanie plików</translation>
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
            <numerusform>Nie można przenieść %n pliku do kosza:
%1
Usunąć go na stałe? Nie będzie można go przywrócić.</numerusform>
            <numerusform>Nie można przenieść %n plików do kosza:
%1
Usunąć je na stałe? Nie będzie można ich przywrócić.</numerusform>
            <numerusform>Nie można przenieść %n plików do kosza:
%1
Usunąć je na stałe? Nie będzie można ich przywrócić.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>Nie można usunąć %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The list file %1 is damaged: %n entries could be read from it. The damaged file is kept as %2.</source>
        <translation>
            <numerusform>Plik listy %1 jest uszkodzony: udało się z niego odczytać %n wpis. Uszkodzony plik zachowano jako %2.</numerusform>
            <numerusform>Plik listy %1 jest uszkodzony: udało się z niego odczytać %n wpisy. Uszkodzony plik zachowano jako %2.</numerusform>
            <numerusform>Plik listy %1 jest uszkodzony: udało się z niego odczytać %n wpisów. Uszkodzony plik zachowano jako %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 is damaged and cannot be kept as %2: %3. The list will not be saved over it.</source>
        <translation>Plik listy %1 jest uszkodzony i nie można go zachować jako %2: %3. Lista nie zostanie zapisana w jego miejsce.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Brak obrazu do zapisania.</translation>
    </message>
    <message>
        <source>The name does not end in the suffix of a picture format: use .jpg, .bmp, .png or .tif.</source>
        <translation>Nazwa nie kończy się rozszerzeniem formatu obrazu: użyj .jpg, .bmp, .png lub .tif.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 nie jest plikiem obrazu.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>Nie można odczytać %1 jako obrazu.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2*%3 pixels.</source>
        <translation>%1 jest zbyt duży, by go wyświetlić: %2*%3 pikseli.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Calibration not saved</source>
        <translation>Nie zapisano kalibracji</translation>
    </message>
    <message>
        <source>The calibration could not be saved in %1:
%2</source>
        <translation>Nie udało się zapisać kalibracji w %1:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Kopiuj plik</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Dostosuj rozmiar podglądu</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Powiększenie: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Podgląd obrazu</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Ustaw powiększenie</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Wyzeruj powiększenie</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Ustaw powiększenie obrazu</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Ustaw powiększenie przechwytywania</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Wyzeruj powiększenie obrazu</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Wyzeruj powiększenie przechwytywania</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Odręcznie</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Odcinek pod dowolnym kątem</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Łamana</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Okrąg przez promień</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Okrąg przez średnicę</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Kąt przez trzy punkty</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Ustaw jednostki</translation>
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
        <translation>piksel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Właściwości linii</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Właściwości tekstu</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Wybierz czcionkę</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>%1 is not a magnification; the picture keeps its own.</source>
        <translation>%1 nie jest powiększeniem; obraz zachowuje własne.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Wpisz dokładne powiększenie, inaczej wyniki pomiarów będą błędne!

 Ustaw powiększenie:(1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Ustaw powiększenie obrazu</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Ustaw powiększenie przechwytywania</translation>
    </message>
    <message>
        <source>Image not saved</source>
        <translation>Nie zapisano obrazu</translation>
    </message>
    <message>
        <source>The image could not be saved as %1:
%2</source>
        <translation>Nie udało się zapisać obrazu jako %1:
%2</translation>
    </message>
    <message>
        <source>%1 is the picture shown: save the annotated picture under another name.</source>
        <translation>%1 to wyświetlany obraz: zapisz obraz z adnotacjami pod inną nazwą.</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>The recording %1 was stopped: its disk is nearly full.</source>
        <translation>Nagrywanie %1 zostało zatrzymane: dysk jest prawie pełny.</translation>
    </message>
    <message>
        <source>The recording %1 was stopped: the file could not be written (%2).</source>
        <translation>Nagrywanie %1 zostało zatrzymane: nie udało się zapisać pliku (%2).</translation>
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
        <translation>Obraz został zmieniony.
Czy zapisać zmiany?</translation>
    </message>
    <message>
        <source>Halvenor is already running.</source>
        <translation>Halvenor jest już uruchomiony.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>a recording is open already</source>
        <translation>nagrywanie już trwa</translation>
    </message>
    <message>
        <source>there is no picture to record</source>
        <translation>brak obrazu do nagrania</translation>
    </message>
    <message>
        <source>its disk is nearly full</source>
        <translation>dysk jest prawie pełny</translation>
    </message>
</context>
</TS>
