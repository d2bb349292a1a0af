<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>AviPlayer</name>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>치명적 오류</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Error opening files</source>
        <translation>파일 열기 오류</translation>
    </message>
</context>
<context>
    <name>CalibrationWriter</name>
    <message>
        <source>%1 dots per metre do not fit into a JPEG header</source>
        <translation>%1 도트/미터는 JPEG 헤더에 들어가지 않습니다</translation>
    </message>
    <message>
        <source>this kind of picture cannot keep a calibration</source>
        <translation>이 종류의 그림에는 보정값을 저장할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>DesktopTrash</name>
    <message>
        <source>the trash folder %1 cannot be made</source>
        <translation>휴지통 폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>the trash folder %1 cannot be written: %2</source>
        <translation>휴지통 폴더 %1에 쓸 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>FrameLabel</name>
    <message>
        <source>Press Esc to exit full-screen mode</source>
        <translation>전체 화면 모드를 끝내려면 Esc 키를 누르십시오</translation>
    </message>
</context>
<context>
    <name>GlobelSettings</name>
    <message>
        <source>The stored video folder &quot;%1&quot; cannot be used; videos go to %2.</source>
        <translation>저장된 동영상 폴더 &quot;%1&quot;을(를) 사용할 수 없습니다. 동영상은 %2에 저장됩니다.</translation>
    </message>
    <message>
        <source>The stored photo folder &quot;%1&quot; cannot be used; photos go to %2.</source>
        <translation>저장된 사진 폴더 &quot;%1&quot;을(를) 사용할 수 없습니다. 사진은 %2에 저장됩니다.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>MagDialog</name>
    <message>
        <source>Unit:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Please check the actual dimension.</source>
        <translation>실제 치수를 확인하십시오.</translation>
    </message>
    <message>
        <source>A size in pixels gives no magnification: choose mm, cm or inch under Set Units, then calibrate.</source>
        <translation>픽셀 단위 크기로는 배율을 구할 수 없습니다. &apos;단위 설정&apos;에서 mm, cm 또는 inch를 선택한 다음 보정하십시오.</translation>
    </message>
</context>
<context>
    <name>MagnificationDlg</name>
    <message>
        <source>Adjust magnification</source>
        <translation>배율 조정</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>단위:</translation>
    </message>
    <message>
        <source>Actual dimension:</source>
        <translation>실제 치수:</translation>
    </message>
    <message>
        <source>Adjusted magnification:</source>
        <translation>조정된 배율:</translation>
    </message>
    <message>
        <source>Use adjusted mag. as measure mag.</source>
        <translation>조정된 배율을 측정 배율로 사용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
        <translation>사진</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Preview Size</source>
        <translation>미리 보기 크기</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>날짜/시간</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Crossing</source>
        <translation>십자선</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>촬영</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Photos Directory</source>
        <translation>사진 폴더</translation>
    </message>
    <message>
        <source>Videos Directory</source>
        <translation>동영상 폴더</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>정보...</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>Fullscreen mode</source>
        <translation>전체 화면 모드</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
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
        <translation>타이머</translation>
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
        <translation>설명서</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Please connect your Microscope to your computer!</source>
        <translation>현미경을 컴퓨터에 연결하십시오!</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>배율: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>The photo was not taken.</source>
        <translation>사진을 찍지 않았습니다.</translation>
    </message>
    <message>
        <source>The photo could not be saved in %1: %2</source>
        <translation>사진을 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The video could not be saved in %1: %2</source>
        <translation>동영상을 %1에 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>To do measurement, please execute
calibration firstly, or confirm
that the current display magnification is suitable
for pictures to be taken!</source>
        <translation>측정하려면 먼저 보정을 하거나
현재 화면 배율이
찍을 사진에 알맞은지
확인하십시오!</translation>
    </message>
    <message>
        <source>No history magnification detected,
please execute calibration firstly!</source>
        <translation>이전 배율을 찾을 수 없습니다.
먼저 보정을 하십시오!</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened.</source>
        <translation>현미경을 찾았지만 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The microscope was found but could not be opened: %1</source>
        <translation>현미경을 찾았지만 열 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>MeasureContext</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>MediaCheck</name>
    <message>
        <source>Its frame rate of %1 frames per second cannot be played.</source>
        <translation>초당 %1 프레임의 프레임 속도는 재생할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file holds a still picture, not a video.</source>
        <translation>이 파일은 동영상이 아니라 정지 사진입니다.</translation>
    </message>
    <message>
        <source>The file holds no video.</source>
        <translation>이 파일에는 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>No picture came within %1 seconds.</source>
        <translation>%1초 안에 화면이 나오지 않았습니다.</translation>
    </message>
    <message>
        <source>The file holds no picture that can be shown.</source>
        <translation>이 파일에는 표시할 수 있는 화면이 없습니다.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>MyTimer</name>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>StartTime</source>
        <translation>시작 시간</translation>
    </message>
    <message>
        <source>Interval(sec):</source>
        <translation>간격(초):</translation>
    </message>
    <message>
        <source>Video time(sec):</source>
        <translation>녹화 시간(초):</translation>
    </message>
    <message>
        <source>Total Number:</source>
        <translation>전체 수:</translation>
    </message>
    <message>
        <source>Captured Number:</source>
        <translation>촬영한 수:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The start time must be later than the current system time!</source>
        <translation>시작 시간은 현재 시스템 시간보다 늦어야 합니다!</translation>
    </message>
    <message>
        <source>Starts in %1:%2:%3</source>
        <translation>%1:%2:%3 후 시작</translation>
    </message>
    <message>
        <source>The recording time must be at least one second!</source>
        <translation>녹화 시간은 1초 이상이어야 합니다!</translation>
    </message>
</context>
<context>
    <name>PenStyleAction</name>
    <message>
        <source>Solid line</source>
        <translation>실선</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>파선</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>점선</translation>
    </message>
    <message>
        <source>Dash dot line</source>
        <translation>일점쇄선</translation>
    </message>
    <message>
        <source>Dash dot dot line</source>
        <translation>이점쇄선</translation>
    </message>
</context>
<context>
    <name>PenWidthAction</name>
    <message>
        <source>Line Width</source>
        <translation>선 굵기</translation>
    </message>
</context>
<context>
    <name>PhotoResolution</name>
    <message>
        <source>A magnification of %1 is more than a photo can hold; the highest is %2.</source>
        <translation>배율 %1은(는) 사진에 저장할 수 있는 값보다 큽니다. 최대값은 %2입니다.</translation>
    </message>
</context>
<context>
    <name>PhotoView</name>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... 외 %n개.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>존재하지 않습니다</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2.</source>
        <translation>%1 파일을 쓸 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Remove Pictures</source>
        <translation>목록에서 그림 제거</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected photos?</source>
        <translation>선택한 사진을 목록에서 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message numerus="yes">
        <source>Do you really want to move the %n listed file(s) to the trash?</source>
        <translation>
            <numerusform>목록의 파일 %n개를 휴지통으로 옮기시겠습니까?</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you really want to move %1 to the trash?</source>
        <translation>%1을(를) 휴지통으로 옮기시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot save %1 as %2: %3.</source>
        <translation>%1을(를) %2(으)로 저장할 수 없습니다: %3.</translation>
    </message>
    <message>
        <source>Cannot copy %1: %2</source>
        <translation>%1을(를) 복사할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>파일 삭제</translation>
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
            <numerusform>파일 %n개를 휴지통으로 옮길 수 없습니다:
%1
완전히 삭제하시겠습니까? 복원할 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot delete %1: %2.</source>
        <translation>%1을(를) 삭제할 수 없습니다: %2.</translation>
    </message>
    <message numerus="yes">
        <source>The list file %1 is damaged: %n entries could be read from it. The damaged file is kept as %2.</source>
        <translation>
            <numerusform>목록 파일 %1이(가) 손상되었습니다: %n개 항목을 읽을 수 있었습니다. 손상된 파일은 %2(으)로 보관됩니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list file %1 is damaged and cannot be kept as %2: %3. The list will not be saved over it.</source>
        <translation>목록 파일 %1이(가) 손상되었으며 %2(으)로 보관할 수 없습니다: %3. 목록을 그 위에 저장하지 않습니다.</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>저장할 그림이 없습니다.</translation>
    </message>
    <message>
        <source>The name does not end in the suffix of a picture format: use .jpg, .bmp, .png or .tif.</source>
        <translation>이름이 그림 형식의 확장자로 끝나지 않습니다. .jpg, .bmp, .png 또는 .tif를 사용하십시오.</translation>
    </message>
</context>
<context>
    <name>PictureReader</name>
    <message>
        <source>%1 is not a picture file.</source>
        <translation>%1은(는) 그림 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a picture.</source>
        <translation>%1을(를) 그림으로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2*%3 pixels.</source>
        <translation>%1은(는) 너무 커서 표시할 수 없습니다: %2*%3 픽셀.</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Calibration not saved</source>
        <translation>보정값이 저장되지 않음</translation>
    </message>
    <message>
        <source>The calibration could not be saved in %1:
%2</source>
        <translation>보정값을 %1에 저장할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>클립보드로 복사</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>파일 복사</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>측정</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Adjust Preview size</source>
        <translation>미리 보기 크기 조정</translation>
    </message>
    <message>
        <source>Magnification: </source>
        <translation>배율: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Image Preview</source>
        <translation>그림 미리 보기</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Set Magnification</source>
        <translation>배율 설정</translation>
    </message>
    <message>
        <source>Reset Magnification</source>
        <translation>배율 초기화</translation>
    </message>
    <message>
        <source>Set Picture Magnification</source>
        <translation>그림 배율 설정</translation>
    </message>
    <message>
        <source>Set Capture Magnification</source>
        <translation>촬영 배율 설정</translation>
    </message>
    <message>
        <source>Reset Picture Magnification</source>
        <translation>그림 배율 초기화</translation>
    </message>
    <message>
        <source>Reset Capture Magnification</source>
        <translation>촬영 배율 초기화</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>직선</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Freehand</source>
        <translation>자유 곡선</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Any Angle Line</source>
        <translation>임의 각도 선분</translation>
    </message>
    <message>
        <source>Continuous Line</source>
        <translation>꺾은선</translation>
    </message>
    <message>
        <source>Radius Circle</source>
        <translation>반지름으로 원</translation>
    </message>
    <message>
        <source>Diameter Circle</source>
        <translation>지름으로 원</translation>
    </message>
    <message>
        <source>Three Points Angle</source>
        <translation>세 점 각도</translation>
    </message>
    <message>
        <source>Set Units</source>
        <translation>단위 설정</translation>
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
        <translation>픽셀</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>인치</translation>
    </message>
    <message>
        <source>Line Properties</source>
        <translation>선 속성</translation>
    </message>
    <message>
        <source>Line Color</source>
        <translation>선 색</translation>
    </message>
    <message>
        <source>Text Properties</source>
        <translation>텍스트 속성</translation>
    </message>
    <message>
        <source>Choose Font</source>
        <translation>글꼴 선택</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <source>%1 is not a magnification; the picture keeps its own.</source>
        <translation>%1은(는) 배율이 아닙니다. 그림은 원래 배율을 유지합니다.</translation>
    </message>
    <message>
        <source>Input accurate magnification; otherwise measurement value will not be correct!

 Set magnification:(1.00~9999.99)</source>
        <translation>정확한 배율을 입력하십시오. 그렇지 않으면 측정값이 정확하지 않습니다!

 배율 설정:(1.00~9999.99)</translation>
    </message>
    <message>
        <source>Set Picture Maginification</source>
        <translation>그림 배율 설정</translation>
    </message>
    <message>
        <source>Set Capture Maginification</source>
        <translation>촬영 배율 설정</translation>
    </message>
    <message>
        <source>Image not saved</source>
        <translation>그림이 저장되지 않음</translation>
    </message>
    <message>
        <source>The image could not be saved as %1:
%2</source>
        <translation>그림을 %1(으)로 저장할 수 없습니다:
%2</translation>
    </message>
    <message>
        <source>%1 is the picture shown: save the annotated picture under another name.</source>
        <translation>%1은(는) 표시 중인 그림입니다. 주석이 달린 그림은 다른 이름으로 저장하십시오.</translation>
    </message>
</context>
<context>
    <name>ProcessingThread</name>
    <message>
        <source>The recording %1 was stopped: its disk is nearly full.</source>
        <translation>녹화 %1이(가) 중지되었습니다: 디스크가 거의 찼습니다.</translation>
    </message>
    <message>
        <source>The recording %1 was stopped: the file could not be written (%2).</source>
        <translation>녹화 %1이(가) 중지되었습니다: 파일을 쓸 수 없습니다 (%2).</translation>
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
        <translation>그림이 수정되었습니다.
변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Halvenor is already running.</source>
        <translation>Halvenor가 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
</context>
<context>
    <name>VideoRecorder</name>
    <message>
        <source>a recording is open already</source>
        <translation>이미 녹화 중입니다</translation>
    </message>
    <message>
        <source>there is no picture to record</source>
        <translation>녹화할 그림이 없습니다</translation>
    </message>
    <message>
        <source>its disk is nearly full</source>
        <translation>디스크가 거의 찼습니다</translation>
    </message>
</context>
</TS>
