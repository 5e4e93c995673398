unit LedPort;
{ The LED on port B, bit 0, and a busy-wait delay. }

interface

procedure LedInit;
procedure LedToggle;
procedure WaitMs(ms : word);

implementation

const
  LoopsPerMs : word = 1000;   { inner loop turns per millisecond at 8 MHz }

var
  LedOn : boolean;

procedure LedInit;
begin
  LedOn := false;
  DDRB := DDRB or $01;
  PORTB := PORTB and $FE;
end;

procedure LedToggle;
begin
  LedOn := not LedOn;
  if LedOn then
    PORTB := PORTB or $01;
  else
    PORTB := PORTB and $FE;
  endif;
end;

procedure WaitMs(ms : word);
var
  i, n : word;
begin
  for i := 1 to ms do
    n := LoopsPerMs;
    while n > 0 do
      dec(n);
    endwhile;
  endfor;
end;

end.
