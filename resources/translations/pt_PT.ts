<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>AviPlayer</name>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Erro fatal</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Error opening files</source>
        <translation>Erro ao abrir ficheiros</translation>
    </message>
</context>
<context>
    <name>CalibrationWriter</name>
    <message>
        <source>%1 dots per metre do not fit into a JPEG header</source>
        <translation>%1 pontos por metro não cabem num cabeçalho JPEG</translation>
    </message>
    <message>
        <source>this kind of picture cannot keep a calibration</source>
        <translation>este tipo de imagem não pode guardar uma calibração</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>não é possível criar a pasta do lixo %1</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be written: %2</source>
        <translation>não é possível escrever na pasta do lixo %1: %2</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>Prima Esc para sair do modo de ecrã inteiro</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>The stored video folder &quot;%1&quot; cannot be used; videos go to %2.</source>
        <translation>A pasta de vídeos guardada &quot;%1&quot; não pode ser usada; os vídeos vão para %2.</translation>
    </message>
    <message>
        <source>The stored photo folder &quot;%1&quot; cannot be used; photos go to %2.</source>
        <translation>A pasta de fotografias guardada &quot;%1&quot; não pode ser usada; as fotografias vão para %2.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Please check the actual dimension.</source>
        <translation>Verifique a dimensão real.</translation>
    </message>
    <message>
        <source>A size in pixels gives no magnification: choose mm, cm or inch under Set Units, then calibrate.</source>
        <translation>Um tamanho em píxeis não dá ampliação: escolha mm, cm ou inch em «Definir unidades» e depois calibre.</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>Ajustar ampliação</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidade:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>Dimensão real:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>Ampliação ajustada:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>Usar ampl. ajustada como ampl. de medição</translation>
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
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Preview Size</source>
        <translation>Tamanho da pré-visualização</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>Retícula</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>Pasta de fotografias</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>Pasta de vídeos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
        <translation>Temporizador</translation>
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
        <translation>Manual</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Please connect your Microscope to your computer!</source>
        <translation>Ligue o microscópio ao computador!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ampliação: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>The photo was not taken.</source>
        <translation>A fotografia não foi tirada.</translation>
    </message>
    <message>
        <source>The photo could not be saved in %1: %2</source>
        <translation>Não foi possível guardar a fotografia em %1: %2</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>Não foi possível guardar o vídeo em %1: %2</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>Para medir, faça primeiro
uma calibração, ou confirme
que a ampliação atual do ecrã é adequada
às fotografias a tirar!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>Nenhuma ampliação anterior encontrada,
faça primeiro uma calibração!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened.</source>
        <translation>O microscópio foi encontrado mas não pôde ser aberto.</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened: %1</source>
        <translation>O microscópio foi encontrado mas não pôde ser aberto: %1</translation>
    </message>
</context>
<context>
    <name>MeasureContext</name>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
<context>
    <name>MediaCheck</name>
    <message>
        <source>Its frame rate of %1 frames per second cannot be played.</source>
        <translation>Uma cadência de %1 imagens por segundo não pode ser reproduzida.</translation>
    </message>
    <message>
        <source>The file holds a still picture, not a video.</source>
        <translation>O ficheiro contém uma imagem fixa, não um vídeo.</translation>
    </message>
    <message>
        <source>The file holds no video.</source>
        <translation>O ficheiro não contém vídeo.</translation>
    </message>
    <message>
        <source>No picture came within %1 seconds.</source>
        <translation>Nenhuma imagem surgiu em %1 segundos.</translation>
    </message>
    <message>
        <source>The file holds no picture that can be shown.</source>
        <translation>O ficheiro não contém nenhuma imagem que possa ser mostrada.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>O ficheiro não pode ser lido.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O ficheiro não existe.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um ficheiro normal.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotografia</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>Intervalo (s):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>Duração do vídeo (s):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>Número total:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>Número captado:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>A hora de início tem de ser posterior à hora atual do sistema!</translation>
    </message>
    <message>
        <source>Starts in %1:%2:%3</source>
        <translation>Começa dentro de %1:%2:%3</translation>
    </message>
    <message>
        <source>The recording time must be at least one second!</source>
        <translation>O tempo de gravação tem de ser de pelo menos um segundo!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>Linha contínua</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linha tracejada</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linha pontilhada</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>Linha traço-ponto</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>Linha traço-ponto-ponto</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>Espessura da linha</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>A magnification of %1 is more than a photo can hold; the highest is %2.</source>
        <translation>Uma ampliação de %1 é mais do que uma fotografia pode guardar; a máxima é %2.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... e mais %n.</numerusform>
            <numerusform>... e mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>Não é possível escrever o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>Remover imagens</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>Quer mesmo remover da lista as fotografias selecionadas?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar tudo</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move the %n listed file(s) to the trash?</source>
        <translation>
            <numerusform>Quer mesmo mover para o lixo %n ficheiro da lista?</numerusform>
            <numerusform>Quer mesmo mover para o lixo os %n ficheiros da lista?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you really want to move %1 to the trash?</source>
        <translation>Quer mesmo mover %1 para o lixo?</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2: %3.</source>
        <translation>Não é possível guardar %1 como %2: %3.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>Não é possível copiar %1: %2</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Eliminar ficheiros</translation>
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
            <numerusform>Não é possível mover %n ficheiro para o lixo:
%1
Eliminá-lo definitivamente? Não poderá ser recuperado.</numerusform>
            <numerusform>Não é possível mover %n ficheiros para o lixo:
%1
Eliminá-los definitivamente? Não poderão ser recuperados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>Não é possível eliminar %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The list file %1 is damaged: %n entries could be read from it. The damaged file is kept as %2.</source>
        <translation>
            <numerusform>O ficheiro da lista %1 está danificado: foi possível ler %n entrada. O ficheiro danificado foi guardado como %2.</numerusform>
            <numerusform>O ficheiro da lista %1 está danificado: foi possível ler %n entradas. O ficheiro danificado foi guardado como %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 is damaged and cannot be kept as %2: %3. The list will not be saved over it.</source>
        <translation>O ficheiro da lista %1 está danificado e não pode ser guardado como %2: %3. A lista não será gravada por cima dele.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Não há nenhuma imagem para guardar.</translation>
    </message>
    <message>
        <source>The name does not end in the suffix of a picture format: use .jpg, .bmp, .png or .tif.</source>
        <translation>O nome não termina com a extensão de um formato de imagem: use .jpg, .bmp, .png ou .tif.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1 não é um ficheiro de imagem.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>Não é possível ler %1 como imagem.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2*%3 pixels.</source>
        <translation>%1 é demasiado grande para mostrar: %2*%3 píxeis.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Calibration not saved</source>
        <translation>Calibração não guardada</translation>
    </message>
    <message>
        <source>The calibration could not be saved in %1:
%2</source>
        <translation>Não foi possível guardar a calibração em %1:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar ficheiro</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>Ajustar o tamanho da pré-visualização</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>Ampliação: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>Pré-visualização da imagem</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>Definir ampliação</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>Repor ampliação</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>Definir ampliação da imagem</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>Definir ampliação de captura</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>Repor ampliação da imagem</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>Repor ampliação de captura</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>Mão livre</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>Segmento em qualquer ângulo</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>Linha poligonal</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>Círculo pelo raio</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>Círculo pelo diâmetro</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>Ângulo por três pontos</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>Definir unidades</translation>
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
        <translation>píxel</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>polegada</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>Propriedades da linha</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>Cor da linha</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>Propriedades do texto</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>Escolher tipo de letra</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>%1 is not a magnification; the picture keeps its own.</source>
        <translation>%1 não é uma ampliação; a imagem mantém a sua.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>Introduza a ampliação exata, caso contrário as medições não estarão corretas!

 Definir ampliação:(1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>Definir ampliação da imagem</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>Definir ampliação de captura</translation>
    </message>
    <message>
        <source>Image not saved</source>
        <translation>Imagem não guardada</translation>
    </message>
    <message>
        <source>The image could not be saved as %1:
%2</source>
        <translation>Não foi possível guardar a imagem como %1:
%2</translation>
    </message>
    <message>
        <source>%1 is the picture shown: save the annotated picture under another name.</source>
        <translation>%1 é a imagem mostrada: guarde a imagem anotada com outro nome.</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>The recording %1 was stopped: its disk is nearly full.</source>
        <translation>A gravação %1 foi parada: o disco está quase cheio.</translation>
    </message>
    <message>
        <source>The recording %1 was stopped: the file could not be written (%2).</source>
        <translation>A gravação %1 foi parada: não foi possível escrever o ficheiro (%2).</translation>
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
        <translation>A imagem foi modificada.
Quer guardar as alterações?</translation>
    </message>
    <message>
        <source>Halvenor is already running.</source>
        <translation>O Halvenor já está em execução.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>a recording is open already</source>
        <translation>já está uma gravação aberta</translation>
    </message>
    <message>
        <source>there is no picture to record</source>
        <translation>não há imagem para gravar</translation>
    </message>
    <message>
        <source>its disk is nearly full</source>
        <translation>o disco está quase cheio</translation>
    </message>
</context>
</TS>
