unit HubLeds;
{ The LEDs of port E show the hub's state. }

interface

procedure LedsInit;
procedure LedsShow(state : byte);

implementation

procedure LedsInit;
begin
  PORTE_DIR := $FF;
  PORTE_OUT := 0;
end;

procedure LedsShow(state : byte);
begin
  PORTE_OUT := state;
end;

end.
