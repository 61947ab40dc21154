-- Change events for the streamed tables. Deletes carry the whole old row where a stream
-- filters on a column outside the key (reactions by room).
alter table public.message_reactions replica identity full;
alter table public.messages replica identity full;

alter publication supabase_realtime add table
  public.events,
  public.event_themes,
  public.day_photos,
  public.day_notes,
  public.messages,
  public.message_reactions,
  public.conversations,
  public.conversation_members;
