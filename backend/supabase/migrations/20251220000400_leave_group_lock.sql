-- The last member to leave takes the room with them, also when the last two leave at the same
-- moment: leaves of one room take turns, so the second sees the first one's row gone.
create or replace function public.leave_group(p_conv uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_group(p_conv);
  perform 1 from public.conversations where id = p_conv for update;
  delete from public.conversation_members where conversation_id = p_conv and user_id = private.me();
  delete from public.conversations c
  where c.id = p_conv and not exists (select 1 from public.conversation_members m where m.conversation_id = p_conv);
end
$$;
