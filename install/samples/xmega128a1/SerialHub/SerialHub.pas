program SerialHub;
{ Passes the bytes that arrive on the UART of port C, 115200 baud, on to the UART of
  port D at 9600 baud, and counts them. UART E1 drives the display as master SPI; DMA
  channels 0 and 1 move the log blocks. The EEPROM keeps the number of starts. }

{$I HubSetup.inc}

uses HubLeds;

eeprom
  bootCount : word;
  lastMode  : byte;

var
  received : word;
  mode     : byte;

interrupt USARTC0_RXC;
begin
  inc(received);
end;

begin
  inc(bootCount);
  mode := lastMode;
  received := 0;
  LedsInit;
  EnableInts;
  loop
    LedsShow(mode);
    DelayMs(500);
    inc(mode);
  endloop;
end.
